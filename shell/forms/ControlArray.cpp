/*
 * Collects the loaded members of one named control array of a window into a list indexed by array
 * index.
 */
#include "ControlArray.h"

#include "Form.h"

namespace zorbatel {

ControlArray::ControlArray(const Form &window, const QString &name)
{
    for (Control *c : window.controls()) {
        if (!c->isArrayMember() || c->name() != name)
            continue;
        const auto index = static_cast<size_t>(c->index());
        if (index >= byIndex_.size())
            byIndex_.resize(index + 1);
        // Missing indices stay null; if two members share an index, the later one in the window's
        // order wins.
        byIndex_[index] = c;
    }
}

std::vector<Control *> ControlArray::members() const
{
    std::vector<Control *> members;
    for (const QPointer<Control> &c : byIndex_)
        if (c)
            members.push_back(c);
    return members;
}

}  // namespace zorbatel
