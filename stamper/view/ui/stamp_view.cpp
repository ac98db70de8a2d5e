#include "stamper/view/ui/stamp_view.h"

#include "render/seal_painter.h"
#include "stamper/document/stamp_document.h"
#include "stamper/view/stamp_view_model.h"

#include <QPainter>
#include <QTimer>

namespace vermil {

CVermilinView::CVermilinView(StampViewModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(60, 60);
}

QSize CVermilinView::sizeHint() const {
    return {280, 280};
}

void CVermilinView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A stamp never made draws with the document's starting values (the red rings
    // and bands); the dotted outline belongs to the container's picture alone.
    paintSealOnScreen(painter, size(), model_.document().drawingInput());
}

void CVermilinView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (firstUpdateDone_)
        return;
    firstUpdateDone_ = true;
    // After the window has painted once, as the framework's first update comes.
    QTimer::singleShot(0, this, [this] { model_.firstUpdate(); });
}

} // namespace vermil
