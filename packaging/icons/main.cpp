// Exports a program icon, drawn by the programs' own picture code, as the
// PNG sizes and the SVG of a desktop icon theme:
//   zorbatel_export_icon <picture> <icon name> <theme folder>
// writes <theme folder>/<N>x<N>/apps/<icon name>.png and
// <theme folder>/scalable/apps/<icon name>.svg.
#include "assets/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>

using namespace zorbatel;

namespace {

constexpr int SvgSide = 512;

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

bool exportSvg(const QString &picture, const QString &title, const QString &path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize({SvgSide, SvgSide});
    svg.setViewBox(QRect(0, 0, SvgSide, SvgSide));
    svg.setTitle(title);
    // Our drawing around a glyph of the emoji font.
    svg.setDescription(QStringLiteral("SPDX-License-Identifier: GPL-3.0-or-later AND OFL-1.1"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    assets::paint(painter, QRectF(0, 0, SvgSide, SvgSide), picture);
    return painter.end();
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
    const QString dir = folder(theme, QStringLiteral("scalable"));
    if (dir.isEmpty() || !exportSvg(picture, iconName, dir + u'/' + iconName + QStringLiteral(".svg"))) {
        err << "cannot write the SVG icon under " << theme << "\n";
        return 1;
    }
    return 0;
}
