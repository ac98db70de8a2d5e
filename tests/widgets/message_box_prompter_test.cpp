// A message box sits over the window it belongs to, also when it comes from a
// dialog that has not appeared yet.
#include "widgets/message_box_prompter.h"

#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vermil;

TEST(MessageBoxPrompter, ABoxFromADialogNotYetShownSitsOverTheShownWindowBelowIt) {
    QMainWindow frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QDialog dialog(&frame); // warns while it starts, before it is shown
    MessageBoxPrompter prompter(QStringLiteral("Seal Dialogue"), &dialog);
    EXPECT_EQ(prompter.owner(), &frame);

    QWidget* shownOver = nullptr;
    QTimer::singleShot(0, [&shownOver] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownOver = box->parentWidget();
        box->accept();
    });
    prompter.showMessage(QStringLiteral("Warning 432: can't find kept password."));
    EXPECT_EQ(shownOver, &frame);

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(prompter.owner(), &dialog); // once shown, over the dialog itself
}

TEST(MessageBoxPrompter, WithNoShownWindowTheBoxIsCentredOnTheScreen) {
    QDialog hidden; // a command-line-started dialog that warns before it appears
    MessageBoxPrompter prompter(QStringLiteral("Seal Dialogue"), &hidden);
    EXPECT_EQ(prompter.owner(), nullptr);
}
