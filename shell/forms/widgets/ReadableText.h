#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QPointer>

namespace zorbatel {

// Keeps a text that stands straight on the window colour readable on every
// background the window takes: black letters on the darkest of them (pure
// blue, brown) are hard to read, so on such colours each letter gets a pale
// halo of the window colour. The text keeps its colour, font, place and size; the halo
// may reach a little past the control's edges.
class TextHalo : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit TextHalo(QWidget &text);

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double radius() const;
    void makeHalo(const QImage &drawn, double radius, const QColor &colour);

    QPointer<QWidget> text_;
    QImage halo_;
    QPointF haloPlace_;  // from the control's drawing, logical pixels
    size_t madeFor_ = 0;
    QColor haloColour_;
};

}  // namespace zorbatel
