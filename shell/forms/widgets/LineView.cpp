/*
 * A line drawn in a child widget sized to its bounding box.
 */
#include "LineView.h"

#include "AccessibleViews.h"

#include <QPainter>

#include <cmath>

namespace zorbatel {

LineView::LineView(QWidget *parent) : QWidget(parent)
{
    registerAccessibleViews();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineView::setLine(const QLineF &line)
{
    line_ = line;
    // Half the pen plus a pixel: PenWidth 5 gives 3.5, enough for square caps reaching 2.5 past
    // each end.
    const double half = PenWidth / 2.0 + 1;
    const QRectF box = QRectF(line.p1(), line.p2()).normalized().adjusted(-half, -half, half, half);
    setGeometry(box.toAlignedRect());
    update();
}

void LineView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), PenWidth, Qt::SolidLine, Qt::SquareCap));
    // Parent coordinates become the widget's own.
    painter.drawLine(line_.translated(-QPointF(geometry().topLeft())));
}

}  // namespace zorbatel
