// Exports a program icon, drawn by the programs' own picture code, as the
// PNG sizes of a desktop icon theme:
//   zorbatel_export_icon <picture> <icon name> <theme folder>
// writes <theme folder>/<N>x<N>/apps/<icon name>.png. The pictures hold
// glyphs of the colour emoji font, which is made of bitmaps: an SVG of them
// would be bitmaps too, so the theme has no "scalable" icon, and the largest
// size serves the desktops that scale.
#include "assets/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

using namespace zorbatel;

namespace {

bool exportPng(const QString &picture, int side, const QString &path)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    assets::paint(painter, QRectF(0, 0, side, side), picture);
    painter.end();
    return image.save(path, "PNG");
}

QString folder(const QString &theme, const QString &size)
{
    const QString path = QDir(theme).filePath(size + QStringLiteral("/apps"));
    return QDir().mkpath(path) ? path : QString();
}

}  // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 4) {
        err << "usage: zorbatel_export_icon <picture> <icon name> <theme folder>\n";
        return 2;
    }
    const QString &picture = args[1];
    const QString &iconName = args[2];
    const QString &theme = args[3];
    if (!assets::exists(picture)) {
        err << "no picture named " << picture << "\n";
        return 1;
    }
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString dir = folder(theme, QStringLiteral("%1x%1").arg(side));
        if (dir.isEmpty() || !exportPng(picture, side, dir + u'/' + iconName + QStringLiteral(".png"))) {
            err << "cannot write the " << side << " px icon under " << theme << "\n";
            return 1;
        }
    }
    return 0;
}
