#pragma once

#include <QFocusFrame>
#include <QPointer>

namespace zorbatel {

// The focus mark of a window: a wide ring, black inside and white outside,
// drawn around the focused control (outside it, so it hides none of the
// control), over whatever background the window has. It shows only once the
// keyboard has been used in the window: a key that moves the focus or acts
// (Tab, the arrows, Space, Return, Escape, a switch's step) marks the window
// as driven by the keyboard, and a window opened from one so marked is marked
// too. It shows only while its window is the active one (a box above it
// has the keys). Assistive tools skip the ring, as they skip every focus frame.
class FocusRing : public QFocusFrame {
    Q_OBJECT
public:
    // Width of each of the two bands, pixels.
    static constexpr int Band = 3;

    explicit FocusRing(QWidget *client);

    // Follows the window's focus: around the focused control, or hidden.
    void follow();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window() const { return client_->window(); }
    void noteKeyboardUse(QObject *watched, QEvent *event);
    void markKeyboardUse();

    QWidget *client_;
    QPointer<QWidget> target_;
    bool keyboardUseCarried_ = false;
};

}  // namespace zorbatel
