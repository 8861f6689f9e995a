// Time of one scaling pass over a window as large as the biggest exercise
// window of edition 2 (about 60 controls), shown on the screen.
#include "edition2/scaling/clsResize.h"

#include "shell/Program.h"
#include "shell/forms/Form.h"
#include "shell/services/DesktopServices.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace zorbatel;

namespace {

ControlSpec control(ControlKind kind, const QString &name, int index, std::array<int, 4> place,
                    const QString &parent = {})
{
    ControlSpec spec;
    spec.kind = kind;
    spec.name = name;
    spec.index = index;
    spec.place = place;
    spec.parent = parent;
    spec.caption = name;
    return spec;
}

// The controls of a drag-and-drop exercise window: a drawing with its twenty
// slot pictures, five rows of item, drop field and label, four drag
// symbols, command buttons, faces, counters, lines and the menu.
FormDesign largestWindow()
{
    FormDesign design;
    design.name = QStringLiteral("FormZorbatel6");
    design.width = 9600;
    design.height = 7200;
    design.background = Qt::white;
    auto add = [&design](ControlSpec spec) { design.controls.push_back(std::move(spec)); };

    add(control(ControlKind::Menu, "mnuFile", -1, {}));
    add(control(ControlKind::MenuEntry, "MenuAzzera", -1, {}, "mnuFile"));
    add(control(ControlKind::MenuEntry, "mnuEsci", -1, {}, "mnuFile"));
    add(control(ControlKind::MenuCommand, "mnuInfo", -1, {}));
    add(control(ControlKind::PictureBox, "Picture1", -1, {120, 120, 4800, 4800}));
    for (int slot = 1; slot <= 20; ++slot)
        add(control(ControlKind::Image, "PictureDentro", slot, {(slot % 5) * 900 + 60, (slot / 5) * 900 + 60, 600, 600},
                    "Picture1"));
    for (int row = 1; row <= 5; ++row) {
        const int top = 120 + row * 960;
        add(control(ControlKind::Image, "ImageRiga", row, {5100, top, 720, 720}));
        add(control(ControlKind::Image, "ImageRisposta", row, {6000, top, 720, 720}));
        add(control(ControlKind::Label, "LabelRiga", row, {6900, top, 2400, 720}));
    }
    for (int region = 0; region < 4; ++region)
        add(control(ControlKind::Image, "ImageSimbolo", region, {120 + region * 1200, 5100, 900, 900}));
    for (int button = 0; button < 2; ++button)
        add(control(ControlKind::Button, "BtComando", button, {5100, 5300 + button * 800, 1800, 600}));
    for (int face = 0; face < 2; ++face)
        add(control(ControlKind::Image, "ImageFaccia", face, {7200, 5300 + face * 1000, 900, 900}));
    for (int counter = 0; counter < 4; ++counter)
        add(control(ControlKind::Label, "LabelConteggio", counter, {8200, 5300 + counter * 360, 1200, 300}));
    for (int line = 0; line < 5; ++line)
        add(control(ControlKind::Line, "Line1", line, {5000, 1040 + line * 960, 9400, 1040 + line * 960}));
    return design;
}

}  // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DesktopServices services(QStringLiteral("resize_bench"));
    RandomSource random;
    Program program(Edition::Two, services, random);
    Form window(program, largestWindow());
    window.show();
    clsResize resizer;
    resizer.setSourceForm(&window);
    resizer.ReInitialise();

    // Every pass follows a real change of size, so every control moves.
    constexpr int passes = 2000;
    qint64 total = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const bool large = pass % 2 == 0;
        window.setWidth(large ? 14400 : 11520);
        window.setHeight(large ? 10800 : 8640);
        QElapsedTimer timer;
        timer.start();
        resizer.ResizeControls();
        total += timer.nsecsElapsed();
    }
    std::printf("controls: %zu\nmean time per ResizeControls pass: %.3f ms (target under 1 ms)\n",
                window.controls().size(), total / 1e6 / passes);
    return 0;
}
