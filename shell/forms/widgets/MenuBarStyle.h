#pragma once

#include <QProxyStyle>

namespace zorbatel {

// The desktop style for a window's menu bar, except that the entry chosen
// with the keyboard (after Alt or F10) stands out as clearly as the focus
// ring: white letters on black inside a white band. The mouse's passing
// over an entry keeps the desktop's look.
class MenuBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Width of the white band, pixels.
    static constexpr int Band = 2;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
};

}  // namespace zorbatel
