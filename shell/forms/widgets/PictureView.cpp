#include "PictureView.h"

#include "assets/Pictures.h"
#include "shell/forms/Control.h"
#include "shell/forms/Form.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace zorbatel {

const char *const PictureView::SymbolMimeType = "application/x-zorbatel-symbol";

PictureView::PictureView(Control &control, QWidget *parent) : QWidget(parent), control_(control)
{
    setAcceptDrops(control.design().dropTarget);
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
        assets::paint(painter, pictureRect(), picture_);
        painter.restore();
    }
    if (control_.design().border)
        qDrawShadePanel(&painter, rect(), palette(), true, Control::SunkenBorder);
}

void PictureView::mousePressEvent(QMouseEvent *event)
{
    if (control_.design().draggable && event->button() == Qt::LeftButton && isEnabled()) {
        pressed_ = true;
        pressPos_ = event->position().toPoint();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PictureView::mouseMoveEvent(QMouseEvent *event)
{
    if (pressed_ && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        pressed_ = false;
        startDrag();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void PictureView::startDrag()
{
    // The symbol never moves: the drag carries only which symbol it is, and
    // shows the symbol itself under the pointer.
    auto *mime = new QMimeData;
    mime->setData(SymbolMimeType, control_.key().toUtf8());
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        assets::paint(painter, QRectF(QPointF(0, 0), QSizeF(size())), picture_);
    }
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
    control_.form().controlDropped(control_, *source);
}

}  // namespace zorbatel
