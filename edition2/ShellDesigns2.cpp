/*
 * Builds the fixed designs of edition 2's start and menu windows as lists of controls, with places
 * in twips. The start window has a green background, a title and a date label, both in the Labels
 * array, and a go button showing the panda picture. The menu window starts from menuWindowFrame.
 * It then gets a language menu with one designed entry, ten exercise buttons placed by formula, an
 * exit button and two check boxes.
 */
#include "ShellDesigns2.h"

#include "shell/windows/ShellDesigns.h"
#include "shell/windows/WindowNames.h"

namespace zorbatel::edition2 {

namespace {
// The language menu and its entry both carry this tag.
const QString LanguageTag = QStringLiteral("Multi-Language Support");
}

FormDesign startWindowDesign()
{
    const QString family = QStringLiteral("Comic Sans MS");
    const QString picture = QStringLiteral("panda");
    // The background is pure green, QColor(0, 255, 0), and the panda picture serves as both the
    // window's icon and the go button's picture.
    FormDesign design{.name = names::StartWindow,
                      .width = 8505,
                      .height = 6525,
                      .background = QColor(0, 255, 0),
                      .icon = picture,
                      .accessibleName = QStringLiteral("Zorbatel 2: inizio")};
    // The title and the date share the Labels name and are told apart by their index.
    design.controls = {
        {.kind = ControlKind::Label,
         .name = names::start::Labels,
         .index = names::start::TitleIndex,
         .place = {1080, 1200, 6615, 2775},
         .caption = QStringLiteral("Zorbatel 2"),
         .font = FontDesign{family, 48.0},
         .alignment = Qt::AlignHCenter | Qt::AlignTop},
        {.kind = ControlKind::Label,
         .name = names::start::Labels,
         .index = names::start::DateIndex,
         .place = {0, 5160, 2415, 735},
         .caption = QStringLiteral("01 settembre 2003"),
         .font = FontDesign{family, 13.5},
         .alignment = Qt::AlignHCenter | Qt::AlignTop},
        {.kind = ControlKind::Button,
         .name = names::start::Go,
         .place = {2400, 4920, 3855, 1215},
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
    FormDesign design = menuWindowFrame(QStringLiteral("Zorbatel 2: scegli un esercizio"), 9405, 6840);
    // The one designed language entry has index 0 and sits under the Languages menu.
    design.controls = {
        {.kind = ControlKind::Menu,
         .name = names::menu::Languages,
         .caption = QStringLiteral("Lingua"),
         .tag = LanguageTag},
        {.kind = ControlKind::MenuEntry,
         .name = names::menu::LanguageEntries,
         .index = 0,
         .caption = QStringLiteral("mnuLanguage 0"),
         .parent = names::menu::Languages,
         .tag = LanguageTag},
    };
    // Two columns of five, 1080 twips apart; "Esci" below the right column.
    for (int n = 1; n <= 10; ++n)
        design.controls.push_back(exerciseButton(n, {n <= 5 ? 840 : 5040, 120 + 1080 * ((n - 1) % 5), 3700, 915}));
    design.controls.push_back(exitButton({5040, 5640, 3700, 975}));
    // Sounds and voice share the Sounds key group. Only the sounds box has the treble_clef cursor;
    // the voice box sits 420 lower, at 6300.
    design.controls.push_back({.kind = ControlKind::CheckBox,
                               .name = names::menu::Sounds,
                               .place = {1440, 5880, 2415, 375},
                               .caption = QStringLiteral("Suoni attivati"),
                               .font = FontDesign{QStringLiteral("Arial"), 12},
                               .cursor = QStringLiteral("treble_clef"),
                               .keyGroup = menuKeys::Sounds});
    // The voice's switch, below the sounds' one.
    design.controls.push_back({.kind = ControlKind::CheckBox,
                               .name = names::menu::Voice,
                               .place = {1440, 6300, 2415, 375},
                               .caption = QStringLiteral("Voce attivata"),
                               .font = FontDesign{QStringLiteral("Arial"), 12},
                               .keyGroup = menuKeys::Sounds});
    return design;
}

}  // namespace zorbatel::edition2
