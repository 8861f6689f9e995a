/*
 * Gives the keyboard-selected menu bar entry its own high-contrast look; every other element, and
 * entries drawn while the bar lacks focus, go to the proxied style unchanged.
 */
#include "MenuBarStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace zorbatel {

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // The bar holds the keyboard's focus only while the keyboard walks it.
    const bool chosenByKeyboard =
        element == CE_MenuBarItem && item && (item->state & State_Selected) && widget && widget->hasFocus();
    if (!chosenByKeyboard) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->fillRect(item->rect, Qt::white);
    // Black fills all but a Band-wide white border, and the caption then goes on in white with its
    // mnemonic underline shown.
    painter->fillRect(item->rect.adjusted(Band, Band, -Band, -Band), Qt::black);
    QPalette white = item->palette;
    white.setColor(QPalette::ButtonText, Qt::white);
    drawItemText(painter, item->rect, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, white,
                 item->state & State_Enabled, item->text, QPalette::ButtonText);
    painter->restore();
}

}  // namespace zorbatel
