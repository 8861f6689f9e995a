#pragma once

#include <QCursor>
#include <QIcon>
#include <QRectF>
#include <QSize>
#include <QStringView>

class QPainter;

namespace zorbatel::assets {

// Every picture of the programs is drawn by code, so it stays crisp at any
// size. Pictures are known by their asset names ("panda", "red_blue_curves1").

// Paints the picture stretched to `target`. An unknown name paints a clear
// fallback mark rather than nothing.
void paint(QPainter &painter, const QRectF &target, QStringView name);
// Natural size in pixels at the design scale (icons 32 x 32, symbols 83 x 80,
// drawings 550 x 393); 32 x 32 for an unknown name.
QSize naturalSize(QStringView name);
bool exists(QStringView name);
// The mouse pointer of that name ("pointer_arrow", "pointer_plane",
// "treble_clef"), or the arrow pointer.
QCursor cursor(QStringView name);
// Window icon drawn from the picture.
QIcon icon(QStringView name);

}  // namespace zorbatel::assets
