#pragma once

#include "shell/Program.h"
#include "shell/forms/Control.h"
#include "shell/forms/Form.h"
#include "tests/support/RecordingServices.h"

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

// One edition 2 program whose windows are built from small designs.
// Its screen is 15360 x 11520 twips (1024 x 768 pixels).
class ProgramUnderTest {
public:
    RecordingServices services;
    RandomSource random{[] { return 0.0f; }};
    Program program{Edition::Two, services, random};

    // `FormType` is Form or a test window deriving from it.
    template <typename FormType = Form, typename... Extra> FormType &loadedWindow(FormDesign design, Extra &&...extra)
    {
        auto form = std::make_unique<FormType>(program, std::move(design), std::forward<Extra>(extra)...);
        FormType &window = *form;
        program.addForm(std::move(form));
        window.show();
        return window;
    }
};

}  // namespace zorbatel::testing
