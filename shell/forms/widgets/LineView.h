#pragma once

#include <QLineF>
#include <QWidget>

namespace zorbatel {

// A straight line control; the widget covers the line's bounding box.
class LineView : public QWidget {
    Q_OBJECT
public:
    static constexpr int PenWidth = 5;

    explicit LineView(QWidget *parent);
    // End points in the parent's pixel coordinates.
    void setLine(const QLineF &line);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLineF line_;
};

}  // namespace zorbatel
