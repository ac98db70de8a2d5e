// The lock keys read from a real X server's keyboard extension (a private Xvfb),
// and hidden where there is no X display.
#include "stamper/view/ui/main_frame.h"
#include "stamper/view/ui/xkb_lock_keys.h"

#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

using namespace vermil;

namespace {

// An Xvfb of its own on a display number nobody uses, stopped with the test.
class PrivateXServer {
public:
    PrivateXServer() {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return;
        for (int number = 173; number < 190 && !display_; ++number) {
            name_ = ":" + std::to_string(number);
            server_.start(QStringLiteral("Xvfb"), {QString::fromStdString(name_), "-nolisten",
                                                   "tcp", "-screen", "0", "320x240x24"});
            if (!server_.waitForStarted())
                return;
            for (int tries = 0; tries < 100 && !display_ && server_.state() == QProcess::Running;
                 ++tries) {
                QThread::msleep(50);
                display_ = XOpenDisplay(name_.c_str());
            }
            if (!display_)
                stop();
        }
    }
    ~PrivateXServer() {
        if (display_)
            XCloseDisplay(display_);
        stop();
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    Display* display() const { return display_; }

private:
    void stop() {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            server_.waitForFinished(5000);
        }
    }

    std::string name_;
    QProcess server_;
    Display* display_ = nullptr;
};

unsigned numLockMask(Display* display) {
    return XkbKeysymToModifiers(display, XK_Num_Lock);
}

} // namespace

TEST(XkbLockKeys, FollowTheServersCapsAndNumLock) {
    PrivateXServer server;
    if (!server.display())
        GTEST_SKIP() << "no Xvfb to start";
    const auto keys = XkbLockKeys::ofDisplay(server.display());
    ASSERT_NE(keys, nullptr);
    const LockKeyStates off = keys->read();
    EXPECT_EQ(off.caps, false);
    EXPECT_EQ(off.num, false);

    Display* display = server.display();
    const unsigned num = numLockMask(display);
    ASSERT_NE(num, 0u);
    XkbLockModifiers(display, XkbUseCoreKbd, LockMask | num, LockMask | num);
    XSync(display, False);
    const LockKeyStates on = keys->read();
    EXPECT_EQ(on.caps, true);
    EXPECT_EQ(on.num, true);

    XkbLockModifiers(display, XkbUseCoreKbd, LockMask | num, num);
    XSync(display, False);
    EXPECT_EQ(keys->read().caps, false);
    EXPECT_EQ(keys->read().num, true);
}

TEST(XkbLockKeys, WithoutAnXDisplayTheLockPanesAreHidden) {
    // The tests run offscreen: no X display, nothing known.
    EXPECT_EQ(XkbLockKeys::ofApplication(), nullptr);
    CMainFrame frame(MenuSet::Main, Language::English);
    frame.show();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(frame.lockPane(i)->isVisible()) << i;
    // A state handed in shows where it is known, and an unknown key stays hidden.
    frame.showLockKeys({std::nullopt, true, false, std::nullopt});
    EXPECT_FALSE(frame.lockPane(0)->isVisible());
    EXPECT_TRUE(frame.lockPane(1)->isVisible());
    EXPECT_EQ(frame.lockPane(1)->text(), "CAP");
    EXPECT_TRUE(frame.lockPane(2)->isVisible());
    EXPECT_EQ(frame.lockPane(2)->text(), "");
}
