#pragma once

#include <QPushButton>

namespace zorbatel {

// A graphical push button: its picture above its caption, both scaled to the
// button so they stay crisp at any size.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent) : QPushButton(parent) {}

    void setPicture(const QString &assetName);
    const QString &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString picture_;
};

}  // namespace zorbatel
