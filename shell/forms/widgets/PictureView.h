#pragma once

#include <QPoint>
#include <QWidget>

namespace zorbatel {

class Control;

// An image control (picture stretched to the control) or a picture box
// (picture at its design size from the top left, following the control's
// scale). Images can drag themselves and take symbol drops.
class PictureView : public QWidget {
    Q_OBJECT
public:
    static const char *const SymbolMimeType;

    PictureView(Control &control, QWidget *parent);

    void setPicture(const QString &assetName);
    const QString &picture() const { return picture_; }
    void setBackgroundColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool stretched() const;
    QRectF pictureRect() const;
    Control *acceptableSource(const QDropEvent *event) const;
    void startDrag();

    Control &control_;
    QString picture_;
    QColor background_;
    QPoint pressPos_;
    bool pressed_ = false;
};

}  // namespace zorbatel
