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
    const QRectF r =
        target.adjusted(target.width() / 8, target.height() / 8, -target.width() / 8, -target.height() / 8);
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
    // Title bars and task bars show window icons at 16 to 64 pixels. The
    // picture is drawn once, at the largest, and reduced for the others: each
    // drawing of a colour emoji at a new size would cost the first window a
    // few milliseconds.
    constexpr int largest = 64;
    const QString key = QStringLiteral("zorbatel-icon:%1").arg(name);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(largest, largest);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(painter, QRectF(0, 0, largest, largest), name);
        painter.end();
        QPixmapCache::insert(key, pixmap);
    }
    QIcon result(pixmap);
    for (int side : {48, 32, 16})
        result.addPixmap(pixmap.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return result;
}

}  // namespace zorbatel::assets
