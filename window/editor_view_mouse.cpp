// The editor area's mouse and wheel, passed to the editor model.
#include <QMouseEvent>
#include <QWheelEvent>

#include "window/editor_view.h"

namespace lz {

void EditorView::mousePressEvent(QMouseEvent* event) {
    if (!mouse_) return QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        finishComposition();
        dragging_ = true;
        const QPoint point = event->position().toPoint();
        mouse_->leftPress(point.x(), point.y());
    } else if (event->button() == Qt::RightButton) {
        emit editMenuRequested(event->globalPosition().toPoint());
    }
    event->accept();
}

void EditorView::mouseMoveEvent(QMouseEvent* event) {
    if (!mouse_ || !dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint point = event->position().toPoint();
    mouse_->leftDrag(point.x(), point.y());
}

void EditorView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
}

// Takes the place of the second press: the first has placed the caret.
void EditorView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!mouse_) return;
    if (event->button() == Qt::LeftButton) {
        // A hand that shakes while the button is still down must not undo the line's selection.
        dragging_ = false;
        mouse_->doubleClick();
    } else if (event->button() == Qt::RightButton) {
        emit editMenuRequested(event->globalPosition().toPoint());
    }
    event->accept();
}

void EditorView::wheelEvent(QWheelEvent* event) { takeWheel(event); }

void EditorView::takeWheel(QWheelEvent* event) {
    event->accept();
    if (!mouse_) return;
    // A sideways tilt has no vertical part and scrolls nothing.
    const int delta = event->angleDelta().y();
    if (delta != 0) mouse_->wheel(wheelSteps_.add(delta));
}

}  // namespace lz
