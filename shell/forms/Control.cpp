/*
 * Wraps one designed control around the widget or menu action the window makes for it. attach()
 * must come before applyDesign(), which pushes the design's caption, font, colour, place, picture
 * and state onto that widget or action. The place is kept in twips as doubles in place_, rescaled
 * from the design by setDesignScale() and turned into pixels by applyPlace(). Most setters try the
 * action first and then the widget; both are held by QPointer, so one deleted elsewhere reads as
 * null and the call does nothing.
 */
#include "Control.h"

#include "DesignFont.h"
#include "Form.h"
#include "widgets/LineView.h"
#include "widgets/PictureButton.h"
#include "widgets/PictureView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>

#include "assets/Pictures.h"

#include <cmath>
#include <optional>

namespace zorbatel {

namespace {
// The colour behind a control as designed, or none for a transparent one.
std::optional<QColor> designBackground(const ControlDesign &spec, const QPalette &palette)
{
    // Window maps to the palette's Base colour and ButtonFace to its Button colour, so these
    // follow the system theme; only Custom uses spec.color.
    switch (spec.background) {
    case Background::Transparent:
        return std::nullopt;
    case Background::Window:
        return palette.color(QPalette::Base);
    case Background::White:
        return QColor(Qt::white);
    case Background::ButtonFace:
        return palette.color(QPalette::Button);
    case Background::Custom:
        return spec.color;
    }
    // Reached only for a value outside the enum; such a control stays transparent.
    return std::nullopt;
}
}  // namespace

Control::Control(Form &form, const ControlDesign &design, Control *container)
    : form_(form), design_(design), index_(design.index), container_(container), tag_(design.tag)
{
    // The design's integer twips are copied into doubles, so scaled places keep their fractions.
    for (int i = 0; i < 4; ++i)
        place_[i] = design.place[i];
}

void Control::attach(QWidget *widget, QAction *action)
{
    widget_ = widget;
    action_ = action;
}

void Control::applyDesign()
{
    // Setting the caption first already picks the font for its letters; applyFont(caption()) below
    // picks it again from the text the widget now holds.
    if (hasCaption())
        setCaption(design_.caption);
    if (widget_) {
        widget_->setObjectName(key());
        widget_->setAccessibleName(design_.accessibleName);
        widget_->setAccessibleDescription(design_.accessibleDescription);
        applyFont(caption());
        if (!design_.cursor.isEmpty())
            widget_->setCursor(assets::cursor(design_.cursor));
        // A button with a valid colour takes that colour whatever its background setting says;
        // every other control goes by designBackground().
        if (design_.kind == ControlKind::Button && design_.color.isValid())
            setBackground(design_.color);
        else if (auto color = designBackground(design_, widget_->palette()))
            setBackground(*color);
        applyPlace();
        // Raising each control as it is designed stacks later controls above earlier ones in the
        // same parent.
        widget_->raise();
    } else if (action_) {
        // Tools that drive the program find menu entries by name too.
        action_->setObjectName(key());
    }
    // The picture name is recorded for every kind, but only picture views and picture buttons show
    // it.
    if (!design_.picture.isEmpty())
        setPicture(design_.picture);
    setVisible(design_.visible);
    setEnabled(design_.enabled);
}

// For example, name "Dice" with index 3 gives "Dice(3)", and index -1 gives "Dice".
QString Control::key() const { return isArrayMember() ? QStringLiteral("%1(%2)").arg(name()).arg(index_) : name(); }

bool Control::setPlaceValue(int which, double twips)
{
    // Menu controls have no widget, so they have no place and the call returns false.
    if (!hasPlace() || which < 0 || which > 3)
        return false;
    place_[which] = twips;
    applyPlace();
    return true;
}

void Control::applyFont(const QString &text)
{
    if (!widget_ || !design_.font)
        return;
    QFont font = designFont(*design_.font, text);
    if (designScale_ != 1.0)
        font.setPointSizeF(font.pointSizeF() * designScale_);
    widget_->setFont(font);
}

void Control::setDesignScale(double factor)
{
    // Returns early for an unchanged factor, so neither the place nor the font is recomputed.
    if (!hasPlace() || factor == designScale_)
        return;
    designScale_ = factor;
    // Each value is recomputed from the design, not from place_, so factors never compound; a
    // place set earlier by setPlaceValue is replaced. Example: a design left of 1500 at factor 0.5
    // becomes 750 twips, which is 50 px.
    for (int which = 0; which < 4; ++which)
        place_[which] = design_.place[which] * factor;
    applyPlace();
    applyFont(caption());
}

void Control::applyPlace()
{
    if (!widget_)
        return;
    auto px = [](double twips) { return twips / TwipsPerPixel; };
    // A line's four values are end points, kept unrounded as real pixels.
    if (auto *line = qobject_cast<LineView *>(widget_.data())) {
        line->setLine(QLineF(px(place_[0]), px(place_[1]), px(place_[2]), px(place_[3])));
        return;
    }
    // Edges are rounded, not sizes, so neighbouring controls never overlap
    // or open gaps at odd scales.
    const int left = static_cast<int>(std::lround(px(place_[0])));
    const int top = static_cast<int>(std::lround(px(place_[1])));
    // Example: left 1507 and width 1507 twips give left round(100.47) = 100 and right
    // round(200.93) = 201, so the width is 101 px.
    const int right = static_cast<int>(std::lround(px(place_[0] + place_[2])));
    const int bottom = static_cast<int>(std::lround(px(place_[1] + place_[3])));
    // Inside a bordered box, places count from within the border.
    const int inset = container_ && container_->design().border ? SunkenBorder : 0;
    // max(0, …) keeps a negative width or height in twips from becoming a negative widget size.
    widget_->setGeometry(left + inset, top + inset, std::max(0, right - left), std::max(0, bottom - top));
}

bool Control::hasCaption() const
{
    switch (kind()) {
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::MenuCommand:
    case ControlKind::Menu:
    case ControlKind::MenuEntry:
        // A control whose widget or action is gone has no caption.
        return exists();
    default:
        return false;
    }
}

QString Control::caption() const
{
    if (!hasCaption())
        return {};
    // Labels show plain text, so their text comes back unchanged.
    if (auto *label = qobject_cast<QLabel *>(widget_.data()))
        return label->text();
    // The other caption kinds hold their text on the menu action or on a button widget.
    QString text = action_ ? action_->text() : qobject_cast<QAbstractButton *>(widget_.data())->text();
    // Undoes the doubling done by setCaption: "Salt && Pepper" reads back as "Salt & Pepper".
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

bool Control::setCaption(const QString &text)
{
    if (!hasCaption())
        return false;
    // The font is chosen before the text is set, so the bold face matches the new text's letters.
    applyFont(text);
    if (auto *label = qobject_cast<QLabel *>(widget_.data())) {
        label->setText(text);
        return true;
    }
    // Buttons and menus would take an ampersand as a shortcut mark; captions
    // are plain text, so it is shown as typed.
    QString shown = text;
    // Example: "A&B" is stored as "A&&B" and shown as "A&B", with no shortcut.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (action_)
        action_->setText(shown);
    else
        qobject_cast<QAbstractButton *>(widget_.data())->setText(shown);
    return true;
}

bool Control::hasToolTip() const
{
    // Lines and menu titles have no tool tip.
    return exists() && kind() != ControlKind::Line && kind() != ControlKind::Menu;
}

QString Control::toolTip() const { return hasToolTip() ? toolTip_ : QString(); }

bool Control::setToolTip(const QString &text)
{
    if (!hasToolTip())
        return false;
    // The raw text is kept so toolTip() returns it, not the HTML built below.
    toolTip_ = text;
    // Tool tips from translation files are plain text, never markup.
    const QString plain =
        text.isEmpty() ? text : QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
    if (action_)
        action_->setToolTip(plain);
    else
        widget_->setToolTip(plain);
    return true;
}

QString Control::accessibleName() const { return widget_ ? widget_->accessibleName() : QString(); }

bool Control::setAccessibleName(const QString &text)
{
    if (!widget_)
        return false;
    widget_->setAccessibleName(text);
    return true;
}

bool Control::setAccessibleDescription(const QString &text)
{
    if (!widget_)
        return false;
    widget_->setAccessibleDescription(text);
    return true;
}

void Control::announce() const
{
    if (!widget_)
        return;
    QAccessibleEvent event(widget_.data(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

bool Control::isVisible() const
{
    // The action is tried first because menu controls have no widget.
    if (action_)
        return action_->isVisible();
    // isHidden() reports the control's own flag, so a control reads as visible before its window
    // is shown.
    return widget_ && !widget_->isHidden();
}

void Control::setVisible(bool visible)
{
    if (action_)
        action_->setVisible(visible);
    else if (widget_)
        widget_->setVisible(visible);
}

bool Control::isEnabled() const
{
    if (action_)
        return action_->isEnabled();
    return widget_ && widget_->isEnabled();
}

void Control::setEnabled(bool enabled)
{
    if (action_)
        action_->setEnabled(enabled);
    else if (widget_)
        widget_->setEnabled(enabled);
}

bool Control::isChecked() const
{
    if (action_)
        return action_->isChecked();
    // Push buttons are QAbstractButtons too, so their checked state is read here, while setChecked
    // changes only check boxes.
    if (auto *box = qobject_cast<QAbstractButton *>(widget_.data()))
        return box->isChecked();
    return false;
}

void Control::setChecked(bool checked)
{
    if (action_) {
        // Only a ticked entry is checkable: the others show no empty box.
        action_->setCheckable(true);
        action_->setChecked(checked);
        action_->setCheckable(checked);
    } else if (auto *box = qobject_cast<QCheckBox *>(widget_.data())) {
        box->setChecked(checked);
    }
}

void Control::setPicture(const QString &assetName)
{
    picture_ = assetName;
    if (auto *view = qobject_cast<PictureView *>(widget_.data()))
        view->setPicture(assetName);
    else if (auto *button = qobject_cast<PictureButton *>(widget_.data()))
        button->setPicture(assetName);
}

// Only the Tab bit of the focus policy counts; buttons are given Qt::TabFocus when they are made.
bool Control::takesFocus() const { return widget_ && (widget_->focusPolicy() & Qt::TabFocus); }

// Visible within its window: a window still loading counts as shown.
bool Control::isUsable() const
{
    return takesFocus() && widget_->isVisibleTo(widget_->window()) && widget_->isEnabled();
}

// The window's focus child, whether or not the window is the active one.
bool Control::hasFocus() const { return widget_ && widget_->window()->focusWidget() == widget_; }

void Control::setSelected(bool selected)
{
    if (auto *view = qobject_cast<PictureView *>(widget_.data()))
        view->setSelected(selected);
}

bool Control::isSelected() const
{
    const auto *view = qobject_cast<const PictureView *>(widget_.data());
    return view && view->isSelected();
}

void Control::setBackground(const QColor &color)
{
    // A picture view paints its own background. Other widgets get the colour in both the Window
    // and Button roles, and auto-fill makes a plain widget paint its Window colour.
    if (auto *view = qobject_cast<PictureView *>(widget_.data())) {
        view->setBackgroundColor(color);
        return;
    }
    if (!widget_)
        return;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Button, color);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

}  // namespace zorbatel
