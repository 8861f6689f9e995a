/*
 * Builds edition 1's start and menu window designs as FormDesign values in twips. The start window
 * holds a title label and a go button that shares the window's balloons picture. The menu starts
 * from the shared frame and adds ten exercise buttons and an exit button.
 */
#include "ShellDesigns1.h"

#include "shell/windows/ShellDesigns.h"
#include "shell/windows/WindowNames.h"

namespace zorbatel::edition1 {

FormDesign startWindowDesign()
{
    const QString family = QStringLiteral("Arial");
    const QString picture = QStringLiteral("balloons");
    FormDesign design{.name = names::StartWindow,
                      .width = 9600,
                      .height = 6450,
                      .background = QColor(0, 255, 0),
                      .icon = picture,
                      .accessibleName = QStringLiteral("Zorbatel: inizio")};
    // The title is the TitleIndex element of the start window's Labels control array; both
    // controls take the Arial family set above.
    design.controls = {
        {.kind = ControlKind::Label,
         .name = names::start::Labels,
         .index = names::start::TitleIndex,
         .place = {1800, 1080, 5295, 1695},
         .caption = QStringLiteral("Zorbatel"),
         .font = FontDesign{family, 36.0},
         .alignment = Qt::AlignLeft | Qt::AlignTop},
        {.kind = ControlKind::Button,
         .name = names::start::Go,
         .place = {2400, 3360, 3855, 1215},
         .caption = QStringLiteral("Avvio"),
         .font = FontDesign{family, 20.25},
         .picture = picture,
         .cursor = QStringLiteral("pointer_arrow"),
         .color = QColor(0xC0, 0xC0, 0xC0)},
    };
    return design;
}

FormDesign menuWindowDesign()
{
    FormDesign design = menuWindowFrame(QStringLiteral("Zorbatel: scegli un esercizio"), 11220, 7770);
    // Two columns of five, 1320 twips apart; "Esci" right of the bottom row.
    for (int n = 1; n <= 10; ++n)
        design.controls.push_back(exerciseButton(n, {n <= 5 ? 360 : 4080, 360 + 1320 * ((n - 1) % 5), 3015, 915}));
    design.controls.push_back(exitButton({7800, 5640, 3015, 975}));
    return design;
}

}  // namespace zorbatel::edition1
