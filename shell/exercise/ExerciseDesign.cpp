/*
 * Builds the Italian designs that the exercise windows are made from: the window frame, its menu
 * commands, its hidden item slots, its drawing and its go-on button, each taken from an exercise's
 * rules. The designs are returned by value for the caller to combine, and append moves one list
 * onto the end of another.
 */
#include "ExerciseDesign.h"

#include "ExerciseNames.h"

#include "shell/windows/WindowNames.h"

namespace zorbatel {

// Hint texts shared by the exercise designs, in Italian like the rest of the design.
const QString AnswerHint = QStringLiteral("la risposta per l'oggetto sul disegno");
const QString SymbolHint = QStringLiteral("prendilo e mettilo nella riga giusta della tabella");
const QString GivenAnswer = QStringLiteral("la risposta data");

QString exercisePurpose(int number, ExerciseKind kind)
{
    // Answer-button exercises ask where the object is, and the other kind asks where the table's
    // objects are. Exercise 3 gives "Esercizio 3: dove si trova l'oggetto?".
    return (kind == ExerciseKind::AnswerButtons
                ? QStringLiteral("Esercizio %1: dove si trova l'oggetto?")
                : QStringLiteral("Esercizio %1: dove si trovano gli oggetti della tabella?"))
        .arg(number);
}

std::vector<ControlDesign> exerciseMenuCommands()
{
    auto command = [](const QString &name, const char *caption) {
        return ControlDesign{.kind = ControlKind::MenuCommand, .name = name, .caption = QLatin1String(caption)};
    };
    return {command(names::exercise::Reset, "Azzera conteggio         "),
            command(names::exercise::About, "Informazioni         "), command(names::exercise::Leave, "Esci")};
}

std::vector<ControlDesign> slotBoxes(const ExerciseRules &spec, const QString &parent)
{
    std::vector<ControlDesign> boxes;
    // One hidden picture box for each slot in the rules' table, all in the Slots array, indexed by
    // the slot's number and placed inside parent. The answer windows show one of them at a time,
    // and the drag windows show one per row.
    for (const SlotPlace &slot : spec.slotTable)
        boxes.push_back({.kind = ControlKind::PictureBox,
                         .name = names::exercise::Slots,
                         .index = slot.number,
                         .place = {slot.left, slot.top, slot.width, slot.height},
                         .picture = assetName(slot.item),
                         .visible = false,
                         .background = Background::Window,
                         .parent = parent});
    return boxes;
}

ControlDesign drawingImage(const ExerciseRules &spec, const QString &name, const QString &accessibleName)
{
    return {.kind = ControlKind::Image,
            .name = name,
            .place = spec.drawingPlace,
            .picture = assetName(spec.drawing),
            .accessibleName = accessibleName};
}

FormDesign exerciseFrame(const ExerciseRules &spec, int width, int height)
{
    // Every exercise window gets the same green background and icon. Its name and accessible name
    // come from the exercise number and kind.
    return {.name = names::exerciseWindow(spec.number),
            .width = width,
            .height = height,
            .background = QColor(0, 255, 0),
            .icon = QStringLiteral("smiling_face"),
            .accessibleName = exercisePurpose(spec.number, spec.kind)};
}

FontDesign arialBold(double points) { return FontDesign{QStringLiteral("Arial"), points, true}; }

ControlDesign avantiButton(std::array<int, 4> place, const QString &cursor)
{
    // The answer and drag windows disable this button at each new question and enable it only
    // after a right answer or a finished table.
    return {.kind = ControlKind::Button,
            .name = names::exercise::GoOn,
            .place = place,
            .caption = QStringLiteral("avanti"),
            .font = arialBold(14.25),
            .picture = QStringLiteral("arrow_right"),
            .cursor = cursor,
            .keyGroup = keys::GoOn};
}

// The view is read with its length, so a name need not end in a null.
QString assetName(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

void append(std::vector<ControlDesign> &to, std::vector<ControlDesign> from)
{
    // The elements of from are moved, not copied, onto the end of to. Passing an rvalue avoids
    // copying the whole list on the way in.
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace zorbatel
