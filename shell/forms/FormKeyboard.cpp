// The keyboard side of a window: the order of its focusable controls, where
// the focus goes, and the keys that its controls leave unused.

#include "Form.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <algorithm>
#include <tuple>

namespace zorbatel {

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
    std::stable_sort(order.begin(), order.end(), [&](const Control *a, const Control *b) {
        return std::tuple(a->design().keyGroup, firstOfName(a), a->index())
            < std::tuple(b->design().keyGroup, firstOfName(b), b->index());
    });
    return order;
}

Control *Form::focusedControl() const
{
    for (Control *c : order_)
        if (c->hasFocus())
            return c;
    return nullptr;
}

void Form::giveFocus(Control *control)
{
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

bool Form::moveFocus(bool forward, bool withinGroup)
{
    std::vector<Control *> order = keyboardOrder();
    Control *current = focusedControl();
    if (withinGroup && current)
        std::erase_if(order,
                      [current](const Control *c) { return c->design().keyGroup != current->design().keyGroup; });
    if (order.empty())
        return false;
    if (!forward)
        std::reverse(order.begin(), order.end());
    const auto at = std::find(order.begin(), order.end(), current);
    const size_t start = at == order.end() ? order.size() - 1 : static_cast<size_t>(at - order.begin());
    for (size_t step = 1; step <= order.size(); ++step) {
        Control *next = order[(start + step) % order.size()];
        if (next->isUsable()) {
            next->widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool Form::keyPressed(QKeyEvent *event)
{
    if (!window_)
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveFocus(event->key() == Qt::Key_Right || event->key() == Qt::Key_Down, true);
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
    default:
        return false;
    }
}

}  // namespace zorbatel
