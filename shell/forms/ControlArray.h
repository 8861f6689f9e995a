#pragma once

#include "Control.h"

#include <QPointer>

#include <vector>

namespace zorbatel {

class Form;

// The loaded members of one control array of a window, fetched once after
// the window loads, by index; null where the array has no such member.
class ControlArray {
public:
    ControlArray() = default;
    ControlArray(const Form &window, const QString &name);

    Control *operator[](int index) const
    {
        return index >= 0 && index < static_cast<int>(byIndex_.size()) ? byIndex_[static_cast<size_t>(index)].data()
                                                                       : nullptr;
    }
    // The members, lowest index first.
    std::vector<Control *> members() const;

private:
    std::vector<QPointer<Control>> byIndex_;
};

}  // namespace zorbatel
