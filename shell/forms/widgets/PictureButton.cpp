#include "PictureButton.h"

#include "assets/Pictures.h"

#include <QPainter>
#include <qdrawutil.h>

namespace zorbatel {

void PictureButton::setPicture(const QString &assetName)
{
    picture_ = assetName;
    update();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A classic raised bevel drawn here: the desktop style would keep a
    // cached picture of every button for every background colour it met,
    // and a long lesson meets thousands.
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), palette(), isDown() || isChecked(), &face);

    const QRect inner = rect().adjusted(6, 6, -6, -6);
    const QString caption = text();
    const int textHeight = caption.isEmpty() ? 0 : fontMetrics().height();
    QRect pictureArea = inner.adjusted(0, 0, 0, -textHeight);
    if (!picture_.isEmpty() && pictureArea.height() > 4) {
        const QSizeF natural = assets::naturalSize(picture_);
        QSizeF size = natural.scaled(pictureArea.size(), Qt::KeepAspectRatio);
        // Small icons with a caption keep a modest size, as on a classic button.
        if (textHeight > 0 && natural.width() <= 32)
            size = size.boundedTo(QSizeF(pictureArea.height(), pictureArea.height()));
        QRectF target(QPointF(0, 0), size);
        target.moveCenter(QRectF(pictureArea).center());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!isEnabled())
            painter.setOpacity(0.45);
        assets::paint(painter, target, picture_);
        painter.setOpacity(1.0);
    }
    if (!caption.isEmpty()) {
        const QRect textArea = picture_.isEmpty()
            ? inner
            : QRect(inner.left(), inner.bottom() - textHeight, inner.width(), textHeight + 1);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    }
}

}  // namespace zorbatel
