/*
 * Gives assistive tools an object for one menu entry. Its name is the caption with ampersand
 * markers resolved and blanks trimmed, and its place and state are read live from the QAction and
 * from the menu bar or menu that owns it. Its only possible child is the entry's submenu. Both
 * pointers are guarded, so once either is gone isValid turns false and rect and state come back
 * empty. actionNames decides the single action an entry offers, and doAction carries it out.
 */
#include "AccessibleMenuEntry.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zorbatel {

namespace {
// The caption as shown: "&&" is one ampersand, a single one marks a key.
QString shownCaption(const QString &caption)
{
    // Drops each marker ampersand and keeps the character after it, so "Sa&ve && Quit" becomes
    // "Save & Quit"; a lone ampersand at the very end stays.
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// The entry's rectangle in the owner's own coordinates; an owner that is neither bar nor menu
// gives an empty one.
QRect entryPlace(QWidget *owner, QAction *action)
{
    if (auto *bar = qobject_cast<QMenuBar *>(owner))
        return bar->actionGeometry(action);
    if (auto *menu = qobject_cast<QMenu *>(owner))
        return menu->actionGeometry(action);
    return {};
}

QAction *activeEntry(QWidget *owner)
{
    if (auto *bar = qobject_cast<QMenuBar *>(owner))
        return bar->activeAction();
    if (auto *menu = qobject_cast<QMenu *>(owner))
        return menu->activeAction();
    return nullptr;
}
}  // namespace

AccessibleMenuEntry::AccessibleMenuEntry(QAction *action, QWidget *owner) : action_(action), owner_(owner) {}

bool AccessibleMenuEntry::isValid() const { return action_ && owner_; }

QObject *AccessibleMenuEntry::object() const { return action_; }

QWindow *AccessibleMenuEntry::window() const { return owner_ ? owner_->window()->windowHandle() : nullptr; }

QAccessibleInterface *AccessibleMenuEntry::parent() const { return QAccessible::queryAccessibleInterface(owner_); }

QAccessibleInterface *AccessibleMenuEntry::child(int index) const
{
    // The submenu is the only child, at index 0; plain entries have none.
    return index == 0 && action_ && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
}

int AccessibleMenuEntry::childCount() const { return action_ && action_->menu() ? 1 : 0; }

int AccessibleMenuEntry::indexOfChild(const QAccessibleInterface *child) const
{
    return child && action_ && child->object() == action_->menu() ? 0 : -1;
}

QAccessibleInterface *AccessibleMenuEntry::childAt(int, int) const { return nullptr; }

QString AccessibleMenuEntry::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && action_ ? shownCaption(action_->text()).trimmed() : QString();
}

QRect AccessibleMenuEntry::rect() const
{
    if (!isValid())
        return {};
    const QRect place = entryPlace(owner_, action_);
    return {owner_->mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::Role AccessibleMenuEntry::role() const
{
    return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State AccessibleMenuEntry::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    state.focusable = true;
    state.invisible = !owner_->isVisible() || !action_->isVisible();
    state.focused = activeEntry(owner_) == action_;
    // Separators are reported disabled so tools do not offer them.
    state.disabled = !action_->isEnabled() || action_->isSeparator();
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
}

void *AccessibleMenuEntry::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList AccessibleMenuEntry::actionNames() const
{
    if (!action_ || action_->isSeparator() || !action_->isEnabled())
        return {};
    // An entry with a submenu offers to show it, any other to be pressed; disabled entries and
    // separators offer nothing.
    return {action_->menu() ? showMenuAction() : pressAction()};
}

void AccessibleMenuEntry::doAction(const QString &actionName)
{
    // Going through actionNames keeps disabled entries and separators inert.
    if (!actionNames().contains(actionName))
        return;
    if (!action_->menu())
        action_->trigger();
    else if (auto *bar = qobject_cast<QMenuBar *>(owner_.data()))
        bar->setActiveAction(action_);
    else
        action_->menu()->popup(owner_->mapToGlobal(entryPlace(owner_, action_).topRight()));
}

}  // namespace zorbatel
