#pragma once

#include <QPoint>
#include <QWidget>

class QPainter;

namespace zorbatel {

class Control;

// An image control (picture stretched to the control) or a picture box
// (picture at its design size from the top left, following the control's
// scale). Images can drag themselves and take symbol drops. A press and
// release without a drag is a click, as are Space and Return on a view that
// takes the focus (drag symbols and drop boxes).
class PictureView : public QWidget {
    Q_OBJECT
public:
    static const char *const SymbolMimeType;
    // Width of the frame around a picked-up symbol, pixels.
    static constexpr int SelectionFrame = 7;

    PictureView(Control &control, QWidget *parent);

    void setPicture(const QString &assetName);
    const QString &picture() const { return picture_; }
    void setBackgroundColor(const QColor &color);
    Control &control() const { return control_; }
    // Shown raised in a double frame: a symbol picked up.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool stretched() const;
    QRectF pictureRect() const;
    Control *acceptableSource(const QDropEvent *event) const;
    void startDrag();
    void paintSelection(QPainter &painter) const;

    Control &control_;
    QString picture_;
    QColor background_;
    QPoint pressPos_;
    bool pressed_ = false;
    bool selected_ = false;
};

}  // namespace zorbatel
