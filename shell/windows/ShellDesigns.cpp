#include "ShellDesigns.h"

#include "shell/exercise/ExerciseDesign.h"

namespace zorbatel {

namespace {
const QColor DesignGreen(0, 255, 0);
const QColor ButtonGrey(0xC0, 0xC0, 0xC0);

// Both programs: exercises 1 to 5 answer with buttons, 6 to 10 with symbols.
ControlDesign exerciseButton(const char *name, int number, std::array<int, 4> place)
{
    const ExerciseKind kind = number <= 5 ? ExerciseKind::AnswerButtons : ExerciseKind::DragAndDrop;
    return {.kind = ControlKind::Button,
            .name = QLatin1String(name),
            .place = place,
            .caption = QStringLiteral("ZORBATEL %1").arg(number),
            .font = FontDesign{QStringLiteral("Arial"), 13.5},
            .accessibleDescription = exercisePurpose(number, kind),
            .keyGroup = 1};
}

ControlDesign exitButton(std::array<int, 4> place)
{
    return {.kind = ControlKind::Button,
            .name = QStringLiteral("Command1"),
            .place = place,
            .caption = QStringLiteral("Esci"),
            .font = FontDesign{QStringLiteral("Arial"), 18},
            .picture = QStringLiteral("waving_boy"),
            .keyGroup = 2};
}
}  // namespace

FormDesign startWindowDesign(Edition edition)
{
    const bool two = edition == Edition::Two;
    const QString family = two ? QStringLiteral("Comic Sans MS") : QStringLiteral("Arial");
    const QString picture = two ? QStringLiteral("panda") : QStringLiteral("balloons");
    FormDesign design{.name = QStringLiteral("FormAvvio"),
                      .width = two ? 8505 : 9600,
                      .height = two ? 6525 : 6450,
                      .background = DesignGreen,
                      .icon = picture,
                      .accessibleName =
                          two ? QStringLiteral("Zorbatel 2: inizio") : QStringLiteral("Zorbatel: inizio")};
    design.controls.push_back({.kind = ControlKind::Label,
                               .name = QStringLiteral("Label2"),
                               .index = 0,
                               .place = two ? std::array{1080, 1200, 6615, 2775} : std::array{1800, 1080, 5295, 1695},
                               .caption = two ? QStringLiteral("Zorbatel 2") : QStringLiteral("Zorbatel"),
                               .font = FontDesign{family, two ? 48.0 : 36.0},
                               .alignment = two ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop});
    if (two)
        design.controls.push_back({.kind = ControlKind::Label,
                                   .name = QStringLiteral("Label2"),
                                   .index = 2,
                                   .place = {0, 5160, 2415, 735},
                                   .caption = QStringLiteral("01 settembre 2003"),
                                   .font = FontDesign{family, 13.5},
                                   .alignment = Qt::AlignHCenter | Qt::AlignTop});
    design.controls.push_back({.kind = ControlKind::Button,
                               .name = QStringLiteral("BottoneAvvio"),
                               .place = two ? std::array{2400, 4920, 3855, 1215} : std::array{2400, 3360, 3855, 1215},
                               .caption = QStringLiteral("Avvio"),
                               .font = FontDesign{family, 20.25},
                               .picture = picture,
                               .cursor = QStringLiteral("pointer_arrow"),
                               .color = ButtonGrey});
    return design;
}

FormDesign menuWindowDesign(Edition edition)
{
    FormDesign design{.name = QStringLiteral("FormMenu"),
                      .background = DesignGreen,
                      .icon = QStringLiteral("panda"),
                      .accessibleName = edition == Edition::Two ? QStringLiteral("Zorbatel 2: scegli un esercizio")
                                                                : QStringLiteral("Zorbatel: scegli un esercizio")};
    if (edition == Edition::Two) {
        design.width = 9405;
        design.height = 6840;
        design.controls = {
            {.kind = ControlKind::Menu,
             .name = QStringLiteral("mnuLanguages"),
             .caption = QStringLiteral("Lingua"),
             .tag = QStringLiteral("Multi-Language Support")},
            {.kind = ControlKind::MenuEntry,
             .name = QStringLiteral("mnuLanguage"),
             .index = 0,
             .caption = QStringLiteral("mnuLanguage 0"),
             .parent = QStringLiteral("mnuLanguages"),
             .tag = QStringLiteral("Multi-Language Support")},
            exerciseButton("Command2", 1, {840, 120, 3700, 915}),
            exerciseButton("Command3", 2, {840, 1200, 3700, 915}),
            exerciseButton("Command4", 3, {840, 2280, 3700, 915}),
            exerciseButton("Command5", 4, {840, 3360, 3700, 915}),
            exerciseButton("Command6", 5, {840, 4440, 3700, 915}),
            exerciseButton("Command7", 6, {5040, 120, 3700, 915}),
            exerciseButton("Command8", 7, {5040, 1200, 3700, 915}),
            exerciseButton("Command9", 8, {5040, 2280, 3700, 915}),
            exerciseButton("Command11", 9, {5040, 3360, 3700, 915}),
            exerciseButton("Command10", 10, {5040, 4440, 3700, 915}),
            exitButton({5040, 5640, 3700, 975}),
            {.kind = ControlKind::CheckBox,
             .name = QStringLiteral("Check1"),
             .place = {1440, 5880, 2415, 375},
             .caption = QStringLiteral("Suoni attivati"),
             .font = FontDesign{QStringLiteral("Arial"), 12},
             .cursor = QStringLiteral("treble_clef"),
             .keyGroup = 3},
        };
    } else {
        design.width = 11220;
        design.height = 7770;
        design.controls = {
            exerciseButton("Command2", 1, {360, 360, 3015, 915}),
            exerciseButton("Command3", 2, {360, 1680, 3015, 915}),
            exerciseButton("Command4", 3, {360, 3000, 3015, 915}),
            exerciseButton("Command5", 4, {360, 4320, 3015, 915}),
            exerciseButton("Command6", 5, {360, 5640, 3015, 915}),
            exerciseButton("Command7", 6, {4080, 360, 3015, 915}),
            exerciseButton("Command8", 7, {4080, 1680, 3015, 915}),
            exerciseButton("Command9", 8, {4080, 3000, 3015, 915}),
            exerciseButton("Command11", 9, {4080, 4320, 3015, 915}),
            exerciseButton("Command10", 10, {4080, 5640, 3015, 915}),
            exitButton({7800, 5640, 3015, 975}),
        };
    }
    return design;
}

}  // namespace zorbatel
