/*
 * Routes artwork requests to the vector pictures first and the emoji pictures second, so a name
 * found in both is always drawn in its vector form; cursors come from the pointer table alone.
 */
#include "Artwork.h"

#include "EmojiPictures.h"
#include "PointerCursors.h"
#include "VectorPictures.h"

#include <QGuiApplication>

namespace zorbatel::assets {

bool paintArtwork(QPainter &painter, const QRectF &target, QStringView name)
{
    return paintVectorPicture(painter, target, name)
        || paintEmojiPicture(painter, target, name, QString::fromLatin1(systemEmojiFamily));
}

std::optional<QSize> artworkSize(QStringView name)
{
    if (auto size = vectorPictureSize(name))
        return size;
    return emojiPictureSize(name);
}

std::optional<QCursor> artworkCursor(QStringView name)
{
    // Without a QGuiApplication the ratio is 1, so the cursor pixmap is 32 x 32 device pixels.
    return pointerCursor(name, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

}  // namespace zorbatel::assets
