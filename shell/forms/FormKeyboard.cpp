// The keyboard side of a window: the order of its focusable controls, where
// the focus goes, and the keys that its controls leave unused.

#include "Form.h"
#include "FormWindow.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMenuBar>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace zorbatel {

// Keeps the controls that take the focus, sorted by key group, then by where the first control of
// their name stands in the window's order, then by index, so the members of an array stay
// together. Example, all in one group, order_ A, B(0), C, B(1): firstOfName gives 0, 1, 2, 1, and
// the result is A, B(0), B(1), C.
std::vector<Control *> Form::keyboardOrder() const
{
    std::vector<Control *> order;
    for (Control *c : order_)
        if (c->takesFocus())
            order.push_back(c);
    auto firstOfName = [this](const Control *c) {
        return std::find_if(order_.begin(), order_.end(), [c](const Control *o) { return o->name() == c->name(); })
            - order_.begin();
    };
    // The stable sort keeps the window's order for controls whose keys are all equal.
    std::stable_sort(order.begin(), order.end(), [&](const Control *a, const Control *b) {
        return std::tuple(a->design().keyGroup, firstOfName(a), a->index())
            < std::tuple(b->design().keyGroup, firstOfName(b), b->index());
    });
    return order;
}

Control *Form::focusedControl() const
{
    // Null when the window is unloaded, when nothing has the focus, or when the focused widget
    // belongs to no control.
    const QWidget *focus = window_ ? window_->focusOutsideMenuBar() : nullptr;
    for (Control *c : order_)
        if (focus && c->widget() == focus)
            return c;
    return nullptr;
}

void Form::giveFocus(Control *control)
{
    // Qt::OtherFocusReason is not one of the reasons SpokenControls says aloud, so a focus given
    // here is not spoken.
    if (control && control->isUsable())
        control->widget()->setFocus(Qt::OtherFocusReason);
}

void Form::focusFirst()
{
    for (Control *c : keyboardOrder())
        if (c->isUsable()) {
            giveFocus(c);
            return;
        }
}

bool Form::focusOnLastUsable() const
{
    const std::vector<Control *> order = keyboardOrder();
    const auto last = std::find_if(order.rbegin(), order.rend(), [](const Control *c) { return c->isUsable(); });
    return last != order.rend() && (*last)->hasFocus();
}

void Form::takeFocusBack(Control *control)
{
    // Nothing happens while the window is unloaded or hidden.
    if (!window_ || !window_->isVisible())
        return;
    window_->activateWindow();
    if (control && control->isUsable())
        giveFocus(control);
    else
        focusFirst();
}

namespace {
// Place of a control in its window, pixels.
QRect placeInWindow(const Control &control)
{
    const QWidget *widget = control.widget();
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}
}  // namespace

void Form::moveFocusTowards(Qt::Key arrow)
{
    Control *current = focusedControl();
    if (!current) {
        focusFirst();
        return;
    }
    // sign is +1 for Right and Down, so ahead is the distance between the centres along the
    // arrow's way; ahead <= 0 drops controls that are level with this one or behind it.
    const bool across = arrow == Qt::Key_Left || arrow == Qt::Key_Right;
    const int sign = arrow == Qt::Key_Right || arrow == Qt::Key_Down ? 1 : -1;
    const QRect from = placeInWindow(*current);
    Control *best = nullptr;
    std::tuple<bool, int, int> bestScore;
    for (Control *c : keyboardOrder()) {
        if (c == current || !c->isUsable() || c->design().keyGroup != current->design().keyGroup)
            continue;
        const QRect to = placeInWindow(*c);
        const QPoint step = to.center() - from.center();
        const int ahead = sign * (across ? step.x() : step.y());
        if (ahead <= 0)
            continue;
        // A control in the same row (or column) comes before one beside it.
        const bool inLine = across ? to.top() < from.bottom() && to.bottom() > from.top()
                                   : to.left() < from.right() && to.right() > from.left();
        // Tuples compare in order: a control in line comes first, then the nearest ahead, then the
        // least sideways. Example, Right from centre (100,50): X at (200,50) in the row scores
        // (false,100,0), Y at (150,120) scores (true,50,70), so X wins.
        const std::tuple score(!inLine, ahead, std::abs(across ? step.y() : step.x()));
        if (!best || score < bestScore) {
            best = c;
            bestScore = score;
        }
    }
    if (best)
        best->widget()->setFocus(sign > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool Form::moveFocus(bool forward)
{
    std::vector<Control *> order = keyboardOrder();
    Control *current = focusedControl();
    if (order.empty())
        return false;
    if (!forward)
        std::reverse(order.begin(), order.end());
    const auto at = std::find(order.begin(), order.end(), current);
    // When no focused control is in the order, start is the last position, so the first step lands
    // on the first entry.
    const size_t start = at == order.end() ? order.size() - 1 : static_cast<size_t>(at - order.begin());
    // Each entry is tried once, the current one last; false when none is usable lets FormWindow
    // fall back to Qt's own Tab handling.
    for (size_t step = 1; step <= order.size(); ++step) {
        Control *next = order[(start + step) % order.size()];
        if (next->isUsable()) {
            next->widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void Form::enterMenuBar()
{
    if (window_)
        window_->enterMenuBar();
}

bool Form::menuBarHasFocus() const { return window_ && window_->menuBar() && window_->menuBar()->hasFocus(); }

bool Form::keyPressed(QKeyEvent *event)
{
    if (!window_)
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveFocusTowards(static_cast<Qt::Key>(event->key()));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Buttons take Space themselves; Return clicks them here.
        if (Control *c = focusedControl(); c && !event->isAutoRepeat()) {
            if (auto *button = qobject_cast<QAbstractButton *>(c->widget()))
                button->click();
        }
        return true;
    case Qt::Key_Escape:
        Escape();
        return true;
    case Qt::Key_F10:
        enterMenuBar();
        return true;
    default:
        return false;
    }
}

}  // namespace zorbatel
