#pragma once

#include "shell/forms/Control.h"
#include "shell/forms/Form.h"

#include <QList>

#include <array>
#include <memory>

namespace zorbatel::testing {

inline ControlDesign placedControl(ControlKind kind, const QString &name, std::array<int, 4> place,
                                   const QString &tag = {}, const QString &parent = {})
{
    ControlDesign spec;
    spec.kind = kind;
    spec.name = name;
    spec.place = place;
    spec.tag = tag;
    spec.parent = parent;
    return spec;
}

// A design of 9600 x 7200 twips, without a menu bar so that the inner size is
// the whole window.
inline FormDesign designOf(std::vector<ControlDesign> controls)
{
    FormDesign design;
    design.name = QStringLiteral("FormScaled");
    design.width = 9600;
    design.height = 7200;
    design.background = Qt::white;
    design.controls = std::move(controls);
    return design;
}

// left, top, width, height (lines: x1, y1, x2, y2), twips
inline QList<double> placeOf(const Control &control)
{
    return {control.placeValue(0), control.placeValue(1), control.placeValue(2), control.placeValue(3)};
}

}  // namespace zorbatel::testing
