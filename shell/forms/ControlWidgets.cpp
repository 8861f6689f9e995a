/*
 * Makes the Qt widget or menu action for each kind of control and attaches it to its Control.
 * Clicks and chosen menu entries are forwarded to the Control's clicked signal. Labels and check
 * boxes drawn straight on the window get a halo so their text stays readable. A menu entry can
 * only be made once its menu control exists and holds a QMenu.
 */
#include "ControlWidgets.h"

#include "Control.h"
#include "widgets/LineView.h"
#include "widgets/PictureButton.h"
#include "widgets/PictureView.h"
#include "widgets/ReadableText.h"
#include "widgets/ScrollingMenuStyle.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace zorbatel {

namespace {

// Text straight on the window colour must stay readable on every background.
bool onWindowColour(const Control &control)
{
    // Counts only controls that sit directly on the window and have a transparent background.
    return !control.container() && control.design().background == Background::Transparent;
}

void makeLabel(Control &control, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Plain text format keeps markup in captions from being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(control.design().alignment);
    if (onWindowColour(control))
        label->setGraphicsEffect(new TextHalo(*label));
    control.attach(label, nullptr);
}

void makeButton(Control &control, QWidget *parent)
{
    auto *button = new PictureButton(parent);
    // Tab focus only: a click does not move the focus to a button.
    button->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button, &QAbstractButton::clicked, &control, &Control::clicked);
    control.attach(button, nullptr);
}

void makeCheckBox(Control &control, QWidget *parent)
{
    auto *box = new QCheckBox(parent);
    // The design's value is set before the clicked connection is made, so no click is reported for
    // it.
    box->setChecked(control.design().checked);
    if (onWindowColour(control))
        box->setGraphicsEffect(new TextHalo(*box));
    QObject::connect(box, &QAbstractButton::clicked, &control, &Control::clicked);
    control.attach(box, nullptr);
}

void makeMenuCommand(Control &control, QMenuBar *menuBar)
{
    // Menu commands start without text; applyDesign() sets their caption later.
    QAction *action = menuBar->addAction(QString());
    QObject::connect(action, &QAction::triggered, &control, &Control::clicked);
    control.attach(nullptr, action);
}

void makeMenu(Control &control, QMenuBar *menuBar)
{
    QMenu *menu = menuBar->addMenu(QString());
    menu->setObjectName(control.name());
    auto *style = new ScrollingMenuStyle;
    // The style is parented to the menu, so it is deleted with the menu.
    style->setParent(menu);
    menu->setStyle(style);
    control.attach(nullptr, menu->menuAction());
}

bool makeMenuEntry(Control &control)
{
    const Control *menuControl = control.container();
    // The entry's container must be a Menu control whose action carries a QMenu; anything else
    // gives false and no action is made.
    QMenu *menu = menuControl && menuControl->action() ? menuControl->action()->menu() : nullptr;
    if (!menu)
        return false;
    QAction *action = menu->addAction(QString());
    QObject::connect(action, &QAction::triggered, &control, &Control::clicked);
    control.attach(nullptr, action);
    // Goes through Control::setChecked so that only a ticked entry is checkable.
    control.setChecked(control.design().checked);
    return true;
}

}  // namespace

bool makeControlWidget(Control &control, QWidget *parent, QMenuBar *menuBar)
{
    switch (control.kind()) {
    case ControlKind::Label:
        makeLabel(control, parent);
        return true;
    case ControlKind::Button:
        makeButton(control, parent);
        return true;
    case ControlKind::CheckBox:
        makeCheckBox(control, parent);
        return true;
    case ControlKind::Image:
    case ControlKind::PictureBox:
        control.attach(new PictureView(control, parent), nullptr);
        return true;
    case ControlKind::Line:
        control.attach(new LineView(parent), nullptr);
        return true;
    case ControlKind::MenuCommand:
        makeMenuCommand(control, menuBar);
        return true;
    case ControlKind::Menu:
        makeMenu(control, menuBar);
        return true;
    case ControlKind::MenuEntry:
        return makeMenuEntry(control);
    }
    // Reached only for a kind outside the enum.
    return false;
}

}  // namespace zorbatel
