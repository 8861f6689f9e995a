/*
 * Builds edition 1's ten exercise entries from constant tables: exercises 1 to 5 are answer-button
 * windows with 31 slot rows, and 6 to 10 are drag-and-drop windows with 10. Each table row names a
 * slot's item and gives its place in every window of its kind, one Cell column per exercise;
 * slotsOf turns one column into SlotPlaces. buildExercise fills the rest of the rules, and
 * exercise builds the whole catalogue on its first call and returns references into it.
 */
#include "Catalogue1.h"

#include "core/ExerciseCatalogue.h"

#include <stdexcept>

namespace zorbatel::edition1 {

namespace {

// Left, top and size of one slot box in one window, twips from the inner top
// left of the drawing box. A size of 0 takes the row's size.
struct Cell {
    int left = 0;
    int top = 0;
    // slotsOf takes a zero width from the row's width and a zero height from DesignSlotSize. Row
    // 10 in exercise 5, for example, gives 495 × 375.
    int width = 0;
    int height = 0;
};

// The usual square slot: 495 twips both ways.
constexpr int Normal = DesignSlotSize;
// Only the width widens; a wide slot stays DesignSlotSize tall unless its cell says otherwise.
constexpr int Wide = 615;  // the wide items clownfish and caterpillar

// One slot number with its item and default width, and its place in each of the five windows of
// its kind. The cell index is the exercise number minus the kind's first exercise.
struct SlotRow {
    int number;
    std::string_view item;
    int width;
    std::array<Cell, 5> cells;  // exercises 1 to 5, or 6 to 10
};

// Each item has one inside and one outside slot, paired alike in all five
// answer windows. Slot 0 is a butterfly box inside the curve that no draw
// ever shows.
// clang-format off
constexpr SlotRow AnswerSlots[] = {
    // slot item                 width   ex 1          ex 2          ex 3          ex 4                    ex 5
    { 0, "butterfly",          Normal, {{{4560, 2640}, {6480, 3720}, {4680, 2880}, {6360, 1680},           {5880, 3480}}}},
    { 1, "insect",             Normal, {{{2160, 1200}, {2010, 1170}, {2160, 1200}, {1080, 2160},           {720, 2400}}}},
    { 2, "tropical_fish",      Normal, {{{2880, 960},  {2760, 960},  {2880, 960},  {2880, 960},            {4200, 2520}}}},
    { 3, "grey_cat",           Normal, {{{4200, 1800}, {5280, 3960}, {4320, 4560}, {6240, 3360},           {6000, 4440}}}},
    { 4, "clownfish",          Wide,   {{{2760, 3240}, {4650, 1650}, {2520, 4320}, {3960, 4560},           {3480, 2040}}}},
    { 5, "caterpillar",        Wide,   {{{5040, 3360}, {2730, 3570}, {5160, 2160}, {5280, 4440},           {3120, 4800}}}},
    { 6, "terrier",            Normal, {{{4200, 840},  {2010, 2970}, {4200, 840},  {3720, 1080},           {2640, 2280}}}},
    { 7, "jay",                Normal, {{{3480, 2280}, {6240, 3000}, {2040, 3720}, {3120, 3000},           {3000, 3480}}}},
    { 8, "camel",              Normal, {{{1920, 3120}, {5520, 960},  {4320, 3480}, {1200, 3000},           {1320, 1320}}}},
    { 9, "panda",              Normal, {{{5280, 2280}, {6930, 2730}, {5880, 4440}, {4680, 3000},           {5280, 4320}}}},
    {10, "bluebird",           Normal, {{{5280, 1320}, {5160, 1320}, {5880, 1560}, {1800, 4320},           {5400, 600, 495, 375}}}},
    {11, "turtle",             Normal, {{{4080, 3480}, {1560, 2040}, {6240, 2040}, {3600, 2160},           {5880, 2520, 495, 615}}}},
    {12, "red_horse",          Normal, {{{2280, 2400}, {2160, 2400}, {1560, 2040}, {1080, 1080},           {720, 1080}}}},
    {13, "turquoise_dinosaur", Normal, {{{3480, 1440}, {3360, 1440}, {6000, 2880}, {5520, 1080},           {3600, 840}}}},
    {14, "butterfly",          Normal, {{{3360, 2880}, {3360, 4080}, {6120, 3480}, {6480, 2520},           {5280, 2760}}}},
    {15, "fawn",               Normal, {{{2640, 1800}, {2520, 1800}, {1800, 2760}, {2640, 1800},           {1800, 4680}}}},
    {16, "insect",             Normal, {{{1320, 1920}, {3810, 2610}, {720, 480},   {5280, 1920},           {1080, 3480}}}},
    {17, "tropical_fish",      Normal, {{{720, 720},   {930, 4890},  {360, 3240},  {240, 240},             {120, 4560}}}},
    {18, "fawn",               Normal, {{{480, 3000},  {2010, 5010}, {2760, 2760}, {240, 4080},            {6240, 1080}}}},
    {19, "red_horse",          Normal, {{{720, 4080},  {4410, 2970}, {1080, 4680}, {840, 5040},            {120, 120}}}},
    {20, "camel",              Normal, {{{1680, 4800}, {4410, 90},   {5640, 240},  {2160, 360},            {4320, 5160}}}},
    {21, "clownfish",          Wide,   {{{3000, 5160}, {4650, 2370}, {3240, 2040}, {2760, 5280},           {1680, 3600}}}},
    {22, "butterfly",          Normal, {{{4800, 5280}, {570, 810},   {3960, 2040}, {1920, 2400},           {2760, 1320}}}},
    {23, "jay",                Normal, {{{7080, 720},  {6450, 1890}, {5160, 3840}, {4440, 2040},           {4200, 3840}}}},
    {24, "turquoise_dinosaur", Normal, {{{1920, 240},  {7170, 450},  {3120, 3360}, {2040, 2880},           {2160, 480}}}},
    {25, "terrier",            Normal, {{{6600, 2640}, {5010, 2970}, {5040, 4680}, {7200, 4080},           {7680, 1920}}}},
    {26, "grey_cat",           Normal, {{{7080, 4440}, {450, 3690},  {7200, 4800}, {2520, 3840},           {7560, 240}}}},
    {27, "turtle",             Normal, {{{6120, 5040}, {7410, 1530}, {7560, 2640}, {6240, 5040},           {7080, 4800}}}},
    {28, "caterpillar",        Wide,   {{{5880, 720},  {2250, 90},   {3120, 5280}, {6960, 360},            {7320, 3840}}}},
    {29, "panda",              Normal, {{{7560, 2400}, {5490, 2250}, {6960, 480},  {5640, 2520},           {5640, 1200}}}},
    {30, "bluebird",           Normal, {{{6240, 1680}, {7530, 4770}, {3480, 2760}, {5520, 3360, 375, 375}, {4440, 1080}}}},
};

// Slots r and 5 + r show the item of row r.
constexpr SlotRow DragSlots[] = {
    // slot item        width   ex 6          ex 7          ex 8          ex 9          ex 10
    { 1, "mouse_face",  Normal, {{{2760, 1440}, {2640, 1560}, {1800, 1920}, {4680, 3120}, {960, 4560}}}},
    { 2, "duck_face",   Normal, {{{4800, 3360}, {6120, 3480}, {5880, 4320}, {1200, 3480}, {3720, 720}}}},
    { 3, "crab",        Normal, {{{3600, 2040}, {5640, 840},  {5760, 2760}, {6360, 3240}, {5880, 4200}}}},
    { 4, "cat_face",    Normal, {{{5040, 1800}, {3120, 3960}, {4080, 960},  {3360, 2040}, {5640, 2520}}}},
    { 5, "yellow_fish", Normal, {{{2280, 2880}, {2520, 2400}, {1920, 3480}, {1200, 1440}, {960, 1440}}}},
    { 6, "mouse_face",  Normal, {{{4200, 4680}, {7200, 1080}, {5400, 600},  {2280, 3600}, {5880, 1200}}}},
    { 7, "duck_face",   Normal, {{{960, 1920},  {1200, 4200}, {600, 3600},  {7560, 720},  {2520, 1080}}}},
    { 8, "crab",        Normal, {{{1680, 4320}, {4560, 240},  {3600, 2280}, {4680, 2040}, {4320, 3600}}}},
    { 9, "cat_face",    Normal, {{{6480, 2880}, {7200, 4680}, {5040, 3960}, {5760, 2280}, {1560, 3360}}}},
    {10, "yellow_fish", Normal, {{{6840, 840},  {4440, 2520}, {3000, 3240}, {2280, 360},  {4560, 960}}}},
};
// clang-format on

constexpr std::array<std::string_view, 5> RowItems{"mouse_face", "duck_face", "crab", "cat_face", "yellow_fish"};

// Exercises numbered below this are answer-button windows; this one and above are drag-and-drop.
constexpr int FirstDragExercise = 6;
// With two regions this gives slotCount 30 and draws of 1 to 30. regionOfSlot puts slots 1–15 in
// code 0 (inside) and 16–30 in code 1 (outside), so slot 0 is never drawn.
constexpr int AnswerSlotsPerRegion = 15;
// Slots 1–5 are code 0 and 6–10 are code 1. slotOfRow(row, code) = 5 × code + row, so row 3
// outside is slot 8.
constexpr int DragSlotsPerRegion = 5;

struct Entry {
    std::string_view drawing;
    std::array<int, 4> box;  // Picture1, which holds the drawing: left, top, width, height
};

// Indexed by exercise number minus 1. Exercises 6 to 10 reuse curves 1 to 5 in a box that starts
// lower, at top 1080.
constexpr Entry Entries[ExerciseCount] = {
    {"curve1", {120, 120, 8295, 5895}},  {"curve2", {120, 120, 8295, 5895}},  {"curve3", {120, 120, 8295, 5895}},
    {"curve4", {240, 120, 8295, 5895}},  {"curve5", {120, 120, 8295, 5895}},  {"curve1", {360, 1080, 8295, 5895}},
    {"curve2", {240, 1080, 8295, 5895}}, {"curve3", {240, 1080, 8295, 5895}}, {"curve4", {240, 1080, 8295, 5895}},
    {"curve5", {240, 1080, 8295, 5895}},
};

// Copies one column in table order, so slot numbers keep the table's sequence, filling zero sizes
// with their defaults. N comes from the array's own length.
template <std::size_t N> std::vector<SlotPlace> slotsOf(const SlotRow (&rows)[N], int column)
{
    std::vector<SlotPlace> slots;
    for (const auto &row : rows) {
        const Cell &cell = row.cells[column];
        slots.push_back({.number = row.number,
                         .left = cell.left,
                         .top = cell.top,
                         .width = cell.width ? cell.width : row.width,
                         .height = cell.height ? cell.height : DesignSlotSize,
                         .item = row.item});
    }
    return slots;
}

ExerciseRules buildExercise(int number)
{
    const bool answers = number < FirstDragExercise;
    ExerciseRules spec;
    spec.number = number;
    spec.kind = answers ? ExerciseKind::AnswerButtons : ExerciseKind::DragAndDrop;
    spec.drawing = Entries[number - 1].drawing;
    spec.drawingPlace = Entries[number - 1].box;
    // Edition 1 draws its picture unscaled inside the box, and slots are placed from the box's
    // inner top left.
    spec.drawingStretched = false;
    // No excludedRegion is set here, so edition 1's draws range over both regions.
    spec.regionCount = RegionCount;
    spec.slotsPerRegion = answers ? AnswerSlotsPerRegion : DragSlotsPerRegion;
    // Exercise 10 is last and leaves nextExercise empty.
    if (number < ExerciseCount)
        spec.nextExercise = number + 1;
    if (answers) {
        spec.slotTable = slotsOf(AnswerSlots, number - 1);
    } else {
        spec.slotTable = slotsOf(DragSlots, number - FirstDragExercise);
        // Only the drag windows get row items; answer windows keep five empty views.
        spec.rowItems = RowItems;
    }
    return spec;
}

}  // namespace

// Numbers outside 1..10 make catalogue.at throw std::out_of_range. The static catalogue is built
// once, on the first call, and lives to the program's end, so returned references stay valid.
const ExerciseRules &exercise(int number)
{
    static const ExerciseCatalogue catalogue(buildExercise);
    return catalogue.at(number);
}

}  // namespace zorbatel::edition1
