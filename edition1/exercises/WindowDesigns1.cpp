/*
 * Builds the fixed control layout of each edition-1 exercise window from its rules.
 * exerciseWindowDesign picks the two-button layout when the rules say AnswerButtons and the
 * drag-and-drop layout for any other kind. Both layouts start from the shared frame of DesignWidth
 * by DesignHeight and add the same pieces: the drawing box with its slot boxes, a scoreboard of
 * two faces and four labels, an avanti button and the menu commands, in the order they are pushed.
 * answerDesign and dragDesign tell the shared answer and drag code which of these controls play
 * which part, by the names from ExerciseNames1.h. Places are in design units and are the same for
 * every screen.
 */
#include "WindowDesigns1.h"

#include "ExerciseNames1.h"

#include "shell/exercise/ExerciseDesign.h"
#include "shell/exercise/ExerciseNames.h"

#include <array>
#include <string_view>

namespace zorbatel::edition1 {

namespace {

// Every exercise window of this edition gets a frame of this size, and every place below lies
// inside it.
constexpr int DesignWidth = 11970;
constexpr int DesignHeight = 8655;

namespace exercise = names::exercise;
namespace own = names::edition1;
// These become the accessible names of the answer buttons and of the drag symbols, so the inside
// and the outside control of each pair are told apart.
const QString InsideName = QStringLiteral("dentro la linea");
const QString OutsideName = QStringLiteral("fuori dalla linea");
using Place = std::array<int, 4>;  // left, top, width, height

// The only places that differ between the two-button windows, 1..5.
struct AnswerLayout {
    int buttonTop;  // BtDentro and BtFuori
    int avantiTop;
};
// Read at exercise number minus one, so only exercises 1..5 reach it; the fifth window sets
// buttons and avanti 120 higher than the rest (6120 against 6240, 6720 against 6840).
constexpr std::array<AnswerLayout, 5> AnswerLayouts{{
    {6240, 6840},
    {6240, 6840},
    {6240, 6840},
    {6240, 6840},
    {6120, 6720},
}};

// The faces and the four labels: beside the drawing in the two-button
// windows, along the top edge in the drag-and-drop windows.
struct ScoreboardLayout {
    // Both faces get this one place, so whichever one is shown covers the other.
    Place faces;  // ComandoIconaSi and ComandoIconaNo, stacked
    Place esattiCaption, esattiCount, erratiCaption, erratiCount;
};
// The two-button windows place the faces and labels to the right of the drawing.
constexpr ScoreboardLayout AnswerScoreboard{{9960, 840, 975, 855},
                                            {9735, 3480, 735, 375},
                                            {10440, 3360, 975, 615},
                                            {9720, 4320, 735, 495},
                                            {10440, 4200, 855, 615}};
// The drag-and-drop windows keep the same sizes but move every piece to the top edge.
constexpr ScoreboardLayout DragScoreboard{
    {1200, 120, 975, 855}, {2535, 480, 735, 375}, {3240, 360, 975, 615}, {4680, 480, 735, 495}, {5400, 360, 855, 615}};

// The five-row table of the drag-and-drop windows.
constexpr int ItemColumn = 9600;
// Items sit at 9600..10215 and drop boxes at 10440..11055, both 615 wide.
constexpr int DropColumn = 10440;
// Row r starts at FirstRowTop + RowPitch * (r - 1): row 1 at 1080 and row 5 at 4440. Each cell is
// 615 tall, which leaves 225 before the next row.
constexpr int FirstRowTop = 1080;
constexpr int RowPitch = 840;
constexpr int CellSize = 615;
constexpr int RuleLeft = 9480;
constexpr int RuleRight = 11160;
// The column rule at 10320 falls between the item column's right edge (10215) and the drop column
// (10440).
constexpr int ColumnRule = 10320;
// Rule i lies at 960 + 840 * i, which is 120 above row i + 1, so each row sits between two rules.
constexpr int FirstRuleY = 960;
// Line2's indexes from the top rule down.
constexpr std::array<int, 6> RuleIndexes{5, 0, 1, 2, 3, 4};

// Picture1 shows the drawing unscaled and holds the hidden slot boxes.
void addDrawing(std::vector<ControlDesign> &c, const ExerciseRules &spec)
{
    // drawingImage gives the drawing's control, and here it becomes a bordered picture box. It is
    // pushed before the slot boxes, which slotBoxes builds against the same name own::Drawing.
    ControlDesign box = drawingImage(spec, own::Drawing, QStringLiteral("il disegno con la linea chiusa"));
    box.kind = ControlKind::PictureBox;
    box.border = true;
    box.background = Background::ButtonFace;
    c.push_back(box);
    append(c, slotBoxes(spec, own::Drawing));
}

// All four scoreboard labels go through here: the captions at 12 points and the counts at 18.
ControlDesign label(const QString &name, Place place, const char *caption, double points)
{
    return {.kind = ControlKind::Label,
            .name = name,
            .place = place,
            .caption = QLatin1String(caption),
            .font = arialBold(points)};
}

ControlDesign face(const QString &name, const char *picture, Place place)
{
    return {.kind = ControlKind::Image, .name = name, .place = place, .picture = QLatin1String(picture)};
}

// Both faces are visible at design; the laughing one, later, lies on top.
void addScoreboard(std::vector<ControlDesign> &c, const ScoreboardLayout &l)
{
    c.push_back(face(exercise::WrongFace, "sad_face", l.faces));
    c.push_back(face(exercise::RightFace, "laughing_face", l.faces));
    c.push_back(label(exercise::RightCaption, l.esattiCaption, "Esatti", 12));
    // Both counts start at "0" in the design.
    c.push_back(label(exercise::RightCount, l.esattiCount, "0", 18));
    c.push_back(label(exercise::WrongCaption, l.erratiCaption, "Errati", 12));
    c.push_back(label(exercise::WrongCount, l.erratiCount, "0", 18));
}

// Both answer buttons share the pointer cursor, the hint and the Answers key group; only the
// symbol, the place and the accessible name differ.
ControlDesign answerButton(const QString &name, const char *symbol, Place place, const QString &answer)
{
    return {.kind = ControlKind::Button,
            .name = name,
            .place = place,
            .picture = QLatin1String(symbol),
            .cursor = QStringLiteral("pointer_arrow"),
            .accessibleName = answer,
            .accessibleDescription = AnswerHint,
            .keyGroup = keys::Answers};
}

// Picture2(code) repeats the symbol of a right answer between the buttons.
ControlDesign echoBox(int code, const char *symbol)
{
    // There is one box per region code. All of them share one place between the buttons and are
    // hidden at design, so showing one box repeats only that answer.
    return {.kind = ControlKind::PictureBox,
            .name = own::EchoBoxes,
            .index = code,
            .place = {3720, 6360, 1335, 1215},
            .picture = QLatin1String(symbol),
            .visible = false,
            .border = true,
            .background = Background::ButtonFace,
            .accessibleName = GivenAnswer};
}

// Both symbols are 735 square on one row at top 5520; only left differs. The two lefts, 9480 and
// 10440, line up with the rule's left end and with the drop column.
ControlDesign dragSymbol(const QString &name, const char *symbol, int left, const QString &answer)
{
    return {.kind = ControlKind::Image,
            .name = name,
            .place = {left, 5520, 735, 735},
            .picture = QLatin1String(symbol),
            .cursor = QStringLiteral("pointer_plane"),
            .draggable = true,
            .accessibleName = answer,
            .accessibleDescription = SymbolHint,
            .keyGroup = keys::Answers};
}

FormDesign frame(const ExerciseRules &spec) { return exerciseFrame(spec, DesignWidth, DesignHeight); }

FormDesign answerWindow(const ExerciseRules &spec)
{
    // Exercise 3, for example, reads AnswerLayouts[2].
    const AnswerLayout &l = AnswerLayouts[spec.number - 1];
    FormDesign design = frame(spec);
    auto &c = design.controls;
    addDrawing(c, spec);
    // The controls are pushed left to right as they appear on screen: the inside button at
    // 720..2775, the echo boxes at 3720..5055, and the outside button at 5880..7935.
    c.push_back(answerButton(own::InsideButton, "inside_symbol", {720, l.buttonTop, 2055, 1695}, InsideName));
    c.push_back(echoBox(Inside, "inside_symbol"));
    c.push_back(echoBox(Outside, "outside_symbol"));
    c.push_back(answerButton(own::OutsideButton, "outside_symbol", {5880, l.buttonTop, 2055, 1695}, OutsideName));
    c.push_back(avantiButton({9720, l.avantiTop, 1935, 975}, QStringLiteral("pointer_arrow")));
    addScoreboard(c, AnswerScoreboard);
    append(c, exerciseMenuCommands());
    return design;
}

void addRowTable(std::vector<ControlDesign> &c, const ExerciseRules &spec)
{
    // Both control arrays are indexed from 1, while rowItems is read from 0.
    for (int r = 1; r <= 5; ++r) {
        const int top = FirstRowTop + RowPitch * (r - 1);
        c.push_back({.kind = ControlKind::PictureBox,
                     .name = exercise::RowItems,
                     .index = r,
                     .place = {ItemColumn, top, CellSize, CellSize},
                     .picture = assetName(spec.rowItems[r - 1]),
                     .border = true,
                     .background = Background::ButtonFace});
        c.push_back({.kind = ControlKind::Image,
                     .name = exercise::DropBoxes,
                     .index = r,
                     .place = {DropColumn, top, CellSize, CellSize},
                     .dropTarget = true,
                     .keyGroup = keys::DropBoxes});
    }
    // 960 + 840 * 5 = 5160, where the column rule ends and the sixth row rule lies.
    const int lastRuleY = FirstRuleY + RowPitch * 5;
    for (int i = 0; i < 6; ++i) {
        const int y = FirstRuleY + RowPitch * i;
        // For a line, the place holds two end points (RuleLeft, y and RuleRight, y), not a width
        // and a height.
        c.push_back({.kind = ControlKind::Line,
                     .name = exercise::RowRules,
                     .index = RuleIndexes[i],
                     .place = {RuleLeft, y, RuleRight, y}});
    }
    c.push_back({.kind = ControlKind::Line,
                 .name = exercise::ColumnRule,
                 .place = {ColumnRule, FirstRuleY, ColumnRule, lastRuleY}});
}

FormDesign dragWindow(const ExerciseRules &spec)
{
    FormDesign design = frame(spec);
    auto &c = design.controls;
    // Here the scoreboard is pushed before the drawing, the reverse of the answer window.
    addScoreboard(c, DragScoreboard);
    addDrawing(c, spec);
    addRowTable(c, spec);
    c.push_back(dragSymbol(own::InsideSymbol, "inside_symbol", 9480, InsideName));
    c.push_back(dragSymbol(own::OutsideSymbol, "outside_symbol", 10440, OutsideName));
    // The avanti button gets an empty cursor here, not the pointer_arrow of the answer windows.
    c.push_back(avantiButton({9360, 6840, 1935, 975}, {}));
    append(c, exerciseMenuCommands());
    return design;
}

}  // namespace

FormDesign exerciseWindowDesign(const ExerciseRules &spec)
{
    // Any kind other than AnswerButtons gets the drag-and-drop layout.
    return spec.kind == ExerciseKind::AnswerButtons ? answerWindow(spec) : dragWindow(spec);
}

AnswerDesign answerDesign()
{
    // PictureBoxPerAnswer tells the shared answer code to repeat a right answer by showing one box
    // of the Picture2 array.
    return {.buttons = {own::InsideButton, own::OutsideButton},
            .echo = AnswerDesign::Echo::PictureBoxPerAnswer,
            .echoControl = own::EchoBoxes};
}

DragDesign dragDesign()
{
    // Each symbol is paired with -1, and drops are placed on the Picture1 box.
    return {.symbols = {{own::InsideSymbol, -1}, {own::OutsideSymbol, -1}}, .drawing = own::Drawing};
}

}  // namespace zorbatel::edition1
