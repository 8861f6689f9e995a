#include "Pictures.h"

#include "artwork/Artwork.h"
#include "drawings/Drawings.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace zorbatel::assets {

namespace {
void paintFallback(QPainter &painter, const QRectF &target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), std::max(1.0, target.width() / 16)));
    painter.setBrush(QColor(255, 236, 160));
    const QRectF r = target.adjusted(target.width() / 8, target.height() / 8, -target.width() / 8,
                                     -target.height() / 8);
    painter.drawEllipse(r);
    painter.restore();
}
}  // namespace

void paint(QPainter &painter, const QRectF &target, QStringView name)
{
    if (name.isEmpty() || target.isEmpty())
        return;
    if (paintDrawing(painter, target, name) || paintArtwork(painter, target, name))
        return;
    paintFallback(painter, target);
}

QSize naturalSize(QStringView name)
{
    if (auto size = drawingSize(name))
        return *size;
    if (auto size = artworkSize(name))
        return *size;
    return {32, 32};
}

bool exists(QStringView name) { return drawingSize(name) || artworkSize(name); }

QCursor cursor(QStringView name)
{
    if (auto c = artworkCursor(name))
        return *c;
    return QCursor(Qt::ArrowCursor);
}

QIcon icon(QStringView name)
{
    // Every window takes its icon anew each time it opens: each size is drawn once.
    QIcon result;
    // Title bars and task bars show window icons at 16 to 64 pixels; larger
    // ones would only slow every window's opening.
    for (int side : {16, 32, 48, 64}) {
        const QString key = QStringLiteral("zorbatel-icon:%1:%2").arg(name).arg(side);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = QPixmap(side, side);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            paint(painter, QRectF(0, 0, side, side), name);
            painter.end();
            QPixmapCache::insert(key, pixmap);
        }
        result.addPixmap(pixmap);
    }
    return result;
}

}  // namespace zorbatel::assets
