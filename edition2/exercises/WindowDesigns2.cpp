/*
 * Builds the form designs of edition 2's exercise windows from an exercise's rules.
 * exerciseWindowDesign picks the answer-button window or the drag-and-drop table by the rules'
 * kind. Each builder starts from the shared exercise frame and adds, in this order, the drawing,
 * the slot boxes, its own controls, the Avanti button, the scoreboard panel and the menu commands.
 * Sizes and places that differ per exercise come from constant tables indexed by exercise number.
 * answerDesign and dragDesign describe the same controls by name for the running windows; the
 * builders and these descriptions take their names from the same constants.
 */
#include "WindowDesigns2.h"

#include "ExerciseNames2.h"

#include "shell/exercise/ExerciseDesign.h"
#include "shell/exercise/ExerciseNames.h"

#include <array>

namespace zorbatel::edition2 {

namespace {

namespace exercise = names::exercise;
namespace own = names::edition2;

// Per-exercise places of the answer windows, exercises 1..5.
struct AnswerLayout {
    int width, height;        // window
    int rowTop;               // four buttons and the echo
    int panelLeft, panelTop;  // scoreboard
    // The Avanti button's place, handed unchanged to avantiButton.
    std::array<int, 4> avanti;
};
// Indexed by exercise number minus one, so it covers only exercises 1..5. For example, exercise 3
// gets a 9990 by 7035 window, its button row at top 5520, and its scoreboard at left 7800, top
// 240.
constexpr std::array<AnswerLayout, 5> AnswerLayouts{{
    {9585, 6960, 5280, 7440, 120, {7920, 5640, 1335, 975}},
    {9870, 6930, 5400, 7680, 480, {7920, 5880, 1575, 855}},
    {9990, 7035, 5520, 7800, 240, {7560, 5760, 1815, 975}},
    {10125, 7275, 5640, 7920, 240, {7800, 5760, 1815, 975}},
    {9900, 7215, 5640, 7680, 480, {7680, 6000, 1815, 975}},
}};

// Per-exercise places of the drag-and-drop windows, exercises 6..10.
struct DragLayout {
    int width, height;
    int tableX;  // left edge of the item column
    // Top of the scoreboard strip; its left edge (120) and size (5775 by 975) are the same in
    // every drag window.
    int panelTop;
    std::array<int, 4> avanti;
};
// Indexed by exercise number minus six, so exercise 6 is entry 0 and only 6..10 are valid.
constexpr std::array<DragLayout, 5> DragLayouts{{
    {9225, 6765, 7440, 5640, {6000, 5640, 1215, 975}},
    {9495, 6705, 7680, 5520, {6000, 5520, 1455, 975}},
    {9795, 6960, 7920, 5760, {6000, 5760, 1575, 975}},
    {9585, 6960, 7800, 5760, {6000, 5880, 1575, 855}},
    {9555, 6675, 7680, 5640, {6000, 5640, 1455, 975}},
}};

// The table's horizontal rules are the array `Line2`, whose indexes run
// from the top rule down as designed: the top rule is the last member.
constexpr std::array<int, 6> TableRuleIndexes{5, 0, 1, 2, 3, 4};
// The order in which the designed window holds its four symbols, by region
// code: it is the order of the window's controls (and so of a translation
// walk), which the design keeps.
constexpr std::array<RegionCode, 4> SymbolDesignOrder{InsideRed, InsideBlue, Outside, InsideBoth};

// By region code (0 outside both, 1 inside red, 2 inside blue, 3 inside both), the same order as
// AnswerButtons and RegionNames.
const char *const SymbolPictures[] = {"outside_both_symbol", "inside_red_symbol", "inside_blue_symbol",
                                      "inside_both_symbol"};
// What each answer and its symbol say, by region code.
const QString RegionNames[] = {QStringLiteral("fuori da entrambe le linee"), QStringLiteral("dentro la linea rossa"),
                               QStringLiteral("dentro la linea blu"), QStringLiteral("dentro entrambe le linee")};
// The accessible name of the drawing in both kinds of window.
const QString DrawingName = QStringLiteral("il disegno con la linea rossa e la linea blu");

// An image control on the scoreboard panel; the picture name is taken as Latin-1.
ControlDesign face(const QString &name, const char *picture, std::array<int, 4> place, bool visible)
{
    return {.kind = ControlKind::Image,
            .name = name,
            .place = place,
            .picture = QLatin1String(picture),
            .visible = visible,
            .parent = own::ScorePanel};
}

// A bold Arial label on the scoreboard panel, always top-aligned; the caller picks the horizontal
// alignment.
ControlDesign panelLabel(const QString &name, std::array<int, 4> place, const char *caption, double points,
                         Qt::Alignment horizontal)
{
    return {.kind = ControlKind::Label,
            .name = name,
            .place = place,
            .caption = QLatin1String(caption),
            .font = arialBold(points),
            .alignment = horizontal | Qt::AlignTop,
            .parent = own::ScorePanel};
}

// The white scoreboard panel: the two faces, one over the other, and the
// captions and counts of right and wrong answers.
struct PanelLayout {
    using Place = std::array<int, 4>;
    // Places of the face image (both faces share it and lie on top of each other), the Esatti
    // caption and its count, and the Errati caption and its count.
    Place faces, esatti, esattiCount, errati, erratiCount;
    Qt::Alignment alignment;
};
// Beside the drawing in the answer windows, a strip along the bottom in the
// drag-and-drop windows.
constexpr PanelLayout AnswerPanel{{480, 120, 1095, 975},  {120, 1200, 1215, 375}, {1440, 1080, 495, 615},
                                  {120, 1680, 1215, 495}, {1440, 1605, 495, 615}, Qt::AlignHCenter};
// Along the strip the parts stand side by side, left to right: the faces at 240, Esatti at 1200
// with its count at 2520, then Errati at 3240 with its count at 4680.
constexpr PanelLayout DragPanel{{240, 120, 735, 735},   {1200, 360, 1215, 375}, {2520, 240, 615, 615},
                                {3240, 360, 1215, 405}, {4680, 240, 615, 615},  Qt::AlignRight};

// The panel comes first in the list, before the controls that name it as their parent. The
// frowning face starts hidden and the smiling face visible. Both counts start at "0".
std::vector<ControlDesign> scoreboard(const PanelLayout &l, std::array<int, 4> place)
{
    return {
        {.kind = ControlKind::PictureBox,
         .name = own::ScorePanel,
         .place = place,
         .border = true,
         .background = Background::White,
         .accessibleName = QStringLiteral("punteggio")},
        face(exercise::WrongFace, "frowning_face", l.faces, false),
        face(exercise::RightFace, "smiling_face", l.faces, true),
        panelLabel(exercise::RightCaption, l.esatti, "Esatti", 12, l.alignment),
        panelLabel(exercise::RightCount, l.esattiCount, "0", 20.25, l.alignment),
        panelLabel(exercise::WrongCaption, l.errati, "Errati", 12, l.alignment),
        panelLabel(exercise::WrongCount, l.erratiCount, "0", 20.25, l.alignment),
    };
}

// Requires spec.number to be 1..5, since it indexes AnswerLayouts.
FormDesign answerWindow(const ExerciseRules &spec)
{
    const AnswerLayout &l = AnswerLayouts[spec.number - 1];
    FormDesign design = exerciseFrame(spec, l.width, l.height);
    auto &c = design.controls;
    c.push_back(drawingImage(spec, own::AnswerDrawing, DrawingName));
    append(c, slotBoxes(spec));
    // The buttons' left edges, by region code.
    constexpr std::array<int, 4> buttonLefts{120, 1680, 4560, 6120};
    // The loop index is the region code, so button k takes AnswerButtons[k], SymbolPictures[k] and
    // RegionNames[k].
    for (size_t code = 0; code < 4; ++code)
        c.push_back({.kind = ControlKind::Button,
                     .name = own::AnswerButtons[code],
                     .place = {buttonLefts[code], l.rowTop, 1400, 1300},
                     .picture = QLatin1String(SymbolPictures[code]),
                     .cursor = QStringLiteral("pointer_arrow"),
                     .accessibleName = RegionNames[code],
                     .accessibleDescription = AnswerHint,
                     .keyGroup = keys::Answers});
    // The echo has no picture in the design; answerDesign tells the running window to show a
    // button's picture in it.
    c.push_back({.kind = ControlKind::Image,
                 .name = own::AnswerEcho,
                 .place = {3240, l.rowTop, 1215, 1215},
                 .accessibleName = GivenAnswer});
    c.push_back(avantiButton(l.avanti, QStringLiteral("pointer_arrow")));
    append(c, scoreboard(AnswerPanel, {l.panelLeft, l.panelTop, 2055, 2175}));
    append(c, exerciseMenuCommands());
    return design;
}

// Requires spec.number to be 6..10, since it indexes DragLayouts from 6.
FormDesign dragWindow(const ExerciseRules &spec)
{
    const DragLayout &l = DragLayouts[spec.number - 6];
    const int x = l.tableX;
    FormDesign design = exerciseFrame(spec, l.width, l.height);
    auto &c = design.controls;
    c.push_back(drawingImage(spec, own::DragDrawing, DrawingName));
    append(c, slotBoxes(spec));
    // Five rows, 1-based as the control arrays are, 840 apart from 240; row 3 starts at 240 + 840
    // * 2 = 1920. The item box sits at x and its drop box at x + 840. spec.rowItems must hold at
    // least five entries.
    for (int r = 1; r <= 5; ++r) {
        const int top = 240 + 840 * (r - 1);
        const auto &item = spec.rowItems[r - 1];
        c.push_back({.kind = ControlKind::PictureBox,
                     .name = exercise::RowItems,
                     .index = r,
                     .place = {x, top, 615, 615},
                     .picture = assetName(item),
                     .border = true,
                     .background = Background::ButtonFace});
        c.push_back({.kind = ControlKind::Image,
                     .name = exercise::DropBoxes,
                     .index = r,
                     .place = {x + 840, top, 615, 615},
                     .dropTarget = true,
                     .keyGroup = keys::DropBoxes});
    }
    // Six rules at y = 120, 960, ..., 4320, each 120 above a row's top, with the last at the
    // bottom. Rule i = 0, the top one, gets array index 5.
    for (size_t i = 0; i < TableRuleIndexes.size(); ++i) {
        const int y = 120 + 840 * static_cast<int>(i);
        c.push_back({.kind = ControlKind::Line,
                     .name = exercise::RowRules,
                     .index = TableRuleIndexes[i],
                     .place = {x - 120, y, x + 1560, y}});
    }
    // The vertical rule between the item column, which ends at x + 615, and the drop column, which
    // starts at x + 840. It spans the same 120..4320 as the horizontal rules.
    c.push_back({.kind = ControlKind::Line, .name = exercise::ColumnRule, .place = {x + 720, 120, x + 720, 4320}});
    // The symbols' places by region code: a square of two rows under the table.
    const std::array<std::array<int, 2>, 4> symbolPlaces{
        {{x - 120, 5280}, {x - 120, 4440}, {x + 840, 4440}, {x + 840, 5280}}};
    // Walking the design order only sets the order in which the controls are added; each control's
    // index, place and picture still follow its code.
    for (RegionCode code : SymbolDesignOrder)
        c.push_back({.kind = ControlKind::Image,
                     .name = own::DragSymbols,
                     .index = code,
                     .place = {symbolPlaces[code][0], symbolPlaces[code][1], 735, 735},
                     .picture = QLatin1String(SymbolPictures[code]),
                     .cursor = QStringLiteral("pointer_plane"),
                     .draggable = true,
                     .accessibleName = RegionNames[code],
                     .accessibleDescription = SymbolHint,
                     .keyGroup = keys::Answers});
    c.push_back(avantiButton(l.avanti, {}));
    append(c, scoreboard(DragPanel, {120, l.panelTop, 5775, 975}));
    append(c, exerciseMenuCommands());
    return design;
}

}  // namespace

// Any kind other than AnswerButtons gets the drag-and-drop window.
FormDesign exerciseWindowDesign(const ExerciseRules &spec)
{
    return spec.kind == ExerciseKind::AnswerButtons ? answerWindow(spec) : dragWindow(spec);
}

AnswerDesign answerDesign()
{
    // The buttons are listed in region-code order, so entry k answers code k.
    return {.buttons = {own::AnswerButtons.begin(), own::AnswerButtons.end()},
            .echo = AnswerDesign::Echo::ButtonPictureInImage,
            .echoControl = own::AnswerEcho};
}

DragDesign dragDesign()
{
    DragDesign design{.drawing = own::DragDrawing};
    // One symbol per code from 0 up to RegionCount, all in the DragSymbols array, each at its code
    // as the index.
    for (RegionCode code = 0; code < RegionCount; ++code)
        design.symbols.push_back({own::DragSymbols, code});
    return design;
}

}  // namespace zorbatel::edition2
