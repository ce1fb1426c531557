/*
 * Fills its rect black while lit and paints nothing otherwise; setLit repaints only on a real
 * change, and mouse events pass through it.
 */
#include "window/caret_mark_widget.h"

#include <QPainter>

namespace lz {

CaretMarkWidget::CaretMarkWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Line1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CaretMarkWidget::setLit(bool lit) {
    if (lit == lit_) return;
    lit_ = lit;
    update();
}

void CaretMarkWidget::paintEvent(QPaintEvent*) {
    if (lit_) QPainter(this).fillRect(rect(), Qt::black);
}

}  // namespace lz
