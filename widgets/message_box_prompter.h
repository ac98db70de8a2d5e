#pragma once

#include "common/interaction/prompter.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace vermil {

// The prompter of the windows: real message boxes with the program's caption,
// over `parent` or its nearest shown ancestor, else over the active window, else
// centred on the screen.
class MessageBoxPrompter : public Prompter {
public:
    explicit MessageBoxPrompter(QString caption, QWidget* parent = nullptr);

    void setParentWidget(QWidget* parent) { parent_ = parent; }

    void showMessage(const QString& text, MessageIcon icon = MessageIcon::Warning) override;
    bool askYesNo(const QString& text, MessageIcon icon = MessageIcon::Question) override;
    bool askOkCancel(const QString& text, MessageIcon icon = MessageIcon::Question) override;

    // The window a box is shown over (null: none, centred on the screen).
    QWidget* owner() const;

private:
    QString caption_;
    QPointer<QWidget> parent_;
};

} // namespace vermil
