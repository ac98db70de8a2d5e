#include "message_box_prompter.h"

#include <QApplication>
#include <QMessageBox>

namespace vermil {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageBoxPrompter::MessageBoxPrompter(QString caption, QWidget* parent)
    : caption_(std::move(caption)), parent_(parent) {}

// A box is placed over its owner's window; a window not yet shown (a dialog that
// warns while it starts) has no place on screen, so the box would sit in a screen
// corner. The nearest shown window among the parent's ancestors owns it instead.
QWidget* MessageBoxPrompter::owner() const {
    for (QWidget* widget = parent_; widget; widget = widget->parentWidget())
        if (widget->isVisible())
            return widget->window();
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return nullptr; // centred on the screen, as a program's first message is
}

void MessageBoxPrompter::showMessage(const QString& text, MessageIcon icon) {
    QMessageBox box(boxIcon(icon), caption_, text, QMessageBox::Ok, owner());
    box.exec();
}

bool MessageBoxPrompter::askYesNo(const QString& text, MessageIcon icon) {
    QMessageBox box(boxIcon(icon), caption_, text, QMessageBox::Yes | QMessageBox::No, owner());
    return box.exec() == QMessageBox::Yes;
}

bool MessageBoxPrompter::askOkCancel(const QString& text, MessageIcon icon) {
    QMessageBox box(boxIcon(icon), caption_, text, QMessageBox::Ok | QMessageBox::Cancel, owner());
    return box.exec() == QMessageBox::Ok;
}

} // namespace vermil
