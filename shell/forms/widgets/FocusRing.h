#pragma once

#include <QFocusFrame>
#include <QPointer>

namespace zorbatel {

// The focus mark of a window: a wide ring, black inside and white outside,
// drawn around the focused control (outside it, so it hides none of the
// control), over whatever background the window has. It shows only once the
// keyboard has been used in the window. Assistive tools skip it, as they skip
// every focus frame.
class FocusRing : public QFocusFrame {
    Q_OBJECT
public:
    // Width of each of the two bands, pixels.
    static constexpr int Band = 3;

    explicit FocusRing(QWidget *client);

    // The keyboard is in use in `widget`'s window: its ring shows from now on.
    static void keyboardUsed(QWidget *widget);
    // Follows the window's focus: around the focused control, or hidden.
    void follow();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *client_;
    QPointer<QWidget> target_;
};

}  // namespace zorbatel
