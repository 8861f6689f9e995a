/*
 * Answers yes to the scrollable-menu hint and hands every other hint to the wrapped style
 * unchanged.
 */
#include "ScrollingMenuStyle.h"

namespace zorbatel {

int ScrollingMenuStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                  QStyleHintReturn *returnData) const
{
    if (hint == SH_Menu_Scrollable)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace zorbatel
