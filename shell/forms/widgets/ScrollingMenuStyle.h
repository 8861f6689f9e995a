#pragma once

#include <QProxyStyle>

namespace zorbatel {

// The desktop style for a drop-down menu, except that a menu taller than the
// screen scrolls instead of adding columns, which would run off the screen's
// edge and leave their entries out of the mouse's reach.
class ScrollingMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
};

}  // namespace zorbatel
