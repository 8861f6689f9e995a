#include "PictureView.h"

#include "AccessibleViews.h"

#include "assets/Pictures.h"
#include "shell/forms/Control.h"
#include "shell/forms/Form.h"

#include <QAccessible>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace zorbatel {

const char *const PictureView::SymbolMimeType = "application/x-zorbatel-symbol";

PictureView::PictureView(Control &control, QWidget *parent) : QWidget(parent), control_(control)
{
    registerAccessibleViews();
    setAcceptDrops(control.design().dropTarget);
    // Tab reaches symbols and drop boxes; a mouse click leaves the focus
    // where it was, as it always did.
    if (control.design().draggable || control.design().dropTarget)
        setFocusPolicy(Qt::TabFocus);
}

void PictureView::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    update();
    QAccessible::State state;
    state.checked = true;
    QAccessibleStateChangeEvent event(this, state);
    QAccessible::updateAccessibility(&event);
}

void PictureView::setPicture(const QString &assetName)
{
    picture_ = assetName;
    update();
}

void PictureView::setBackgroundColor(const QColor &color)
{
    background_ = color;
    update();
}

bool PictureView::stretched() const { return control_.kind() == ControlKind::Image; }

QRectF PictureView::pictureRect() const
{
    const int border = control_.design().border ? Control::SunkenBorder : 0;
    const QRectF inner = QRectF(rect()).adjusted(border, border, -border, -border);
    if (stretched())
        return inner;
    // A picture box shows its picture at the design size, grown or shrunk
    // with the box when the window scales.
    const auto &design = control_.design().place;
    const double sx = design[2] > 0 ? width() * Control::TwipsPerPixel / design[2] : 1.0;
    const double sy = design[3] > 0 ? height() * Control::TwipsPerPixel / design[3] : 1.0;
    const QSize natural = assets::naturalSize(picture_);
    return QRectF(inner.topLeft(), QSizeF(natural.width() * sx, natural.height() * sy));
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (background_.isValid())
        painter.fillRect(rect(), background_);
    if (!picture_.isEmpty()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const int border = control_.design().border ? Control::SunkenBorder : 0;
        painter.setClipRect(rect().adjusted(border, border, -border, -border));
        // A held symbol sits smaller inside its frame, lifted up and left.
        const QRectF place = selected_ ? pictureRect()
                                             .adjusted(SelectionFrame, SelectionFrame, -SelectionFrame, -SelectionFrame)
                                             .translated(-1, -1)
                                       : pictureRect();
        assets::paint(painter, place, picture_);
        painter.restore();
    }
    if (control_.design().border)
        qDrawShadePanel(&painter, rect(), palette(), true, Control::SunkenBorder);
    if (selected_)
        paintSelection(painter);
}

void PictureView::paintSelection(QPainter &painter) const
{
    // Framed black and white, raised inside, so it stands out on any
    // background and for a child who does not tell colours apart.
    const QRectF r = rect();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(r.adjusted(4, 4, -4, -4));
    qDrawShadePanel(&painter, rect().adjusted(5, 5, -5, -5), palette(), false, 2);
}

void PictureView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        pressed_ = true;
        pressPos_ = event->position().toPoint();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PictureView::mouseMoveEvent(QMouseEvent *event)
{
    if (pressed_ && control_.design().draggable && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        pressed_ = false;
        startDrag();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void PictureView::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    if (click)
        emit control_.clicked();
    else
        QWidget::mouseReleaseEvent(event);
}

void PictureView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (focusPolicy() != Qt::NoFocus && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (!event->isAutoRepeat())
            emit control_.clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureView::startDrag()
{
    // The symbol never moves: the drop takes the symbol from the drag's
    // source; the drag only marks itself as one of ours and shows the symbol
    // under the pointer.
    auto *mime = new QMimeData;
    mime->setData(SymbolMimeType, {});
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        assets::paint(painter, QRectF(QPointF(0, 0), QSizeF(size())), picture_);
    }
    emit control_.dragStarted();
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    drag->setHotSpot(pressPos_);
    drag->exec(Qt::CopyAction);
}

Control *PictureView::acceptableSource(const QDropEvent *event) const
{
    if (!control_.design().dropTarget || !isEnabled() || !event->mimeData()->hasFormat(SymbolMimeType))
        return nullptr;
    // Only a symbol of this very window counts; drags from other programs
    // (files, text) and from other windows are refused.
    const auto *source = qobject_cast<const PictureView *>(event->source());
    if (!source || &source->control_.form() != &control_.form() || !source->control_.design().draggable)
        return nullptr;
    return &source->control_;
}

void PictureView::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptableSource(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PictureView::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptableSource(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PictureView::dropEvent(QDropEvent *event)
{
    Control *source = acceptableSource(event);
    if (!source) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit control_.dropped(*source);
}

}  // namespace zorbatel
