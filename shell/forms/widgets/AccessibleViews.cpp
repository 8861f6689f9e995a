/*
 * Installs one accessibility factory that Qt asks about objects. Menu entries shown in a bar or
 * menu get AccessibleMenuEntry, and picture views get AccessiblePicture. Line and notice views get
 * a plain widget interface as separator or notification. Any other class gives nullptr, leaving
 * the object to Qt's own interfaces.
 */
#include "AccessibleViews.h"

#include "AccessibleMenuEntry.h"
#include "LineView.h"
#include "PictureView.h"

#include "shell/forms/Control.h"
#include "shell/forms/Form.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zorbatel {

namespace {

class AccessiblePicture : public QAccessibleWidget {
public:
    // The role is fixed at construction: Button for a drag symbol or drop box, Graphic otherwise.
    explicit AccessiblePicture(PictureView *view)
        : QAccessibleWidget(view, acts(view) ? QAccessible::Button : QAccessible::Graphic), view_(view)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (covered(view_))
            state.invisible = true;
        if (view_->control().design().draggable) {
            state.checkable = true;
            state.checked = view_->isSelected();
        }
        return state;
    }

    QStringList actionNames() const override
    {
        return acts(view_) ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // A tool's press emits clicked only on an enabled view; anything else falls to the
        // widget's handling.
        if (actionName == pressAction() && acts(view_) && view_->isEnabled())
            emit view_->control().clicked();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    // A picture under a later one at the same place is not drawn (edition
    // 1's two faces before an answer): tools are told only of the one seen.
    static bool covered(const PictureView *view)
    {
        const QObjectList &siblings = view->parentWidget()->children();
        // Later siblings are drawn over earlier ones, so the walk goes from the last back to this
        // view; a visible picture view with identical geometry covers it.
        for (auto it = siblings.rbegin(); it != siblings.rend() && *it != view; ++it) {
            const auto *above = qobject_cast<const PictureView *>(*it);
            if (above && above->isVisible() && above->geometry() == view->geometry())
                return true;
        }
        return false;
    }

    static bool acts(const PictureView *view)
    {
        return view->control().design().draggable || view->control().design().dropTarget;
    }

    PictureView *view_;
};

// The menu bar or menu that shows an entry.
QWidget *menuOf(const QAction *action)
{
    // A QAction associated with no menu bar or menu gets no interface here.
    for (QObject *shown : action->associatedObjects())
        if (qobject_cast<QMenuBar *>(shown) || qobject_cast<QMenu *>(shown))
            return static_cast<QWidget *>(shown);
    return nullptr;
}

QAccessibleInterface *viewInterface(const QString &className, QObject *object)
{
    // Names are compared exactly as the meta-object gives them, namespace included, which keeps
    // the static casts matched to the class.
    if (className == QLatin1String("QAction")) {
        auto *action = static_cast<QAction *>(object);
        QWidget *menu = menuOf(action);
        return menu ? new AccessibleMenuEntry(action, menu) : nullptr;
    }
    if (className == QLatin1String("zorbatel::PictureView"))
        return new AccessiblePicture(static_cast<PictureView *>(object));
    if (className == QLatin1String("zorbatel::LineView"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Separator);
    if (className == QLatin1String("zorbatel::NoticeView"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

void registerAccessibleViews()
{
    // A function-local static initialises once, so the factory is installed once however many
    // views call this.
    static const bool registered = [] {
        QAccessible::installFactory(viewInterface);
        return true;
    }();
    (void)registered;
}

}  // namespace zorbatel
