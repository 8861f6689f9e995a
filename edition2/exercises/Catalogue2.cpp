/*
 * Builds the rules of edition 2's ten exercises from constant tables. Entries gives each exercise
 * its drawing, drawing place and excluded region. AnswerSlots gives slot places and items for
 * exercises 1..5, and DragSlots gives slot places for 6..10, whose items come from RowItems.
 * buildExercise picks the table by number and skips cells marked None, so a window can have fewer
 * than 20 slots. exercise keeps an ExerciseCatalogue built from buildExercise in a function-local
 * static, made on the first call and shared after that.
 */
#include "Catalogue2.h"

#include "core/ExerciseCatalogue.h"

#include <stdexcept>
#include <utility>

namespace zorbatel::edition2 {

namespace {

// Left, top of one slot box in one window, twips.
struct Cell {
    int left = 0;
    int top = 0;
    // A braced cell such as {480, 240} keeps present true; within the tables, only None sets it
    // false.
    bool present = true;
};
// Its left and top are never read, because buildExercise skips absent cells.
constexpr Cell None{0, 0, false};

struct AnswerSlotRow {
    int number;
    std::string_view item;
    // The cell for exercise n is at index n - 1.
    std::array<Cell, 5> cells;  // exercises 1 to 5
};

// The item of a slot is the same in all five answer windows.
// clang-format off
constexpr AnswerSlotRow AnswerSlots[] = {
    // slot item               ex 1          ex 2          ex 3          ex 4          ex 5
    { 1, "panda",           {{{6360, 3600}, {480, 240},   {120, 720},   {7080, 2280}, {5040, 4800}}}},
    { 2, "teddy_bear",      {{{4200, 240},  {120, 2160},  {7080, 480},  {840, 2160},  {720, 1440}}}},
    { 3, "dinosaur",        {{{720, 1200},  {480, 3960},  {120, 2400},  {600, 240},   {240, 4320}}}},
    { 4, "red_horse",       {{{2280, 120},  {5520, 4200}, {7080, 3240}, {4920, 0},    {5760, 600}}}},
    { 5, "green_butterfly", {{{6480, 1320}, {6600, 240},  {360, 3600},  {2760, 4920}, {1320, 3480}}}},
    { 6, "teddy_bear",      {{{720, 2160},  {2280, 600},  None,         {840, 3720},  {720, 2880}}}},
    { 7, "green_butterfly", {{{720, 2760},  {3840, 3000}, None,         {6120, 1200}, {2520, 4200}}}},
    { 8, "red_horse",       {{{1320, 2400}, {2760, 3240}, None,         {2160, 3720}, {1440, 2640}}}},
    { 9, "panda",           {{{1800, 3000}, {1560, 1920}, None,         {6600, 720},  {1080, 4440}}}},
    {10, "dinosaur",        {{{1560, 1680}, {5520, 1080}, None,         {1680, 2760}, {1800, 4200}}}},
    {11, "dinosaur",        {{{3960, 1200}, None,         {1080, 960},  {5280, 3120}, {3840, 960}}}},
    {12, "teddy_bear",      {{{4920, 1200}, None,         {5400, 3600}, {5880, 3600}, {2760, 1080}}}},
    {13, "green_butterfly", {{{4920, 1920}, None,         {5760, 2880}, {3360, 480},  {5400, 2160}}}},
    {14, "red_horse",       {{{4440, 2520}, None,         {5640, 600},  {2280, 720},  {2280, 3240}}}},
    {15, "panda",           {{{5160, 2880}, None,         {1920, 1800}, {4440, 3360}, {5400, 3600}}}},
    {16, "panda",           {{{2280, 1200}, {4560, 960},  {3840, 1560}, {3720, 2040}, {3720, 2160}}}},
    {17, "dinosaur",        {{{2280, 1920}, {3480, 960},  {4440, 960},  {3000, 1920}, {2160, 2400}}}},
    {18, "teddy_bear",      {{{2640, 2520}, {4080, 1200}, {3720, 2280}, {3720, 2880}, {2880, 2400}}}},
    {19, "green_butterfly", {{{3240, 2400}, {3960, 1800}, {4680, 2880}, {5280, 1920}, {3840, 3360}}}},
    {20, "red_horse",       {{{2880, 1920}, {3480, 1560}, {4440, 1920}, {4680, 1320}, {4320, 2640}}}},
};

// Slot n of a drag-and-drop window shows the item of row ((n - 1) mod 5) + 1.
constexpr std::pair<int, std::array<Cell, 5>> DragSlots[] = {
    // slot   ex 6          ex 7          ex 8          ex 9          ex 10
    { 1, {{{240, 1200},  {1080, 240},  {600, 240},   {3720, 4680}, {600, 1680}}}},
    { 2, {{{2400, 4200}, {5280, 3600}, {240, 960},   {360, 360},   {3360, 4920}}}},
    { 3, {{{2880, 240},  {480, 4320},  {4440, 4800}, {600, 2040},  {6480, 4560}}}},
    { 4, {{{4920, 4320}, {6840, 1560}, {6720, 2280}, {4680, 0},    {1440, 600}}}},
    { 5, {{{4680, -120}, {5640, 3000}, {6840, 1440}, {6600, 2520}, {5520, 480}}}},
    { 6, {{{960, 2280},  {3360, 3960}, None,         {1200, 3840}, {960, 4320}}}},
    { 7, {{{1080, 3000}, {2160, 3000}, None,         {2520, 3840}, {1560, 4320}}}},
    { 8, {{{1680, 960},  {2400, 480},  None,         {5760, 1200}, {480, 3000}}}},
    { 9, {{{1920, 3120}, {1560, 1680}, None,         {5880, 480},  {1320, 2760}}}},
    {10, {{{1680, 2400}, {5520, 1320}, None,         {1680, 2520}, {2160, 4200}}}},
    {11, {{{3720, 1560}, None,         {1920, 2520}, {1800, 1200}, {5040, 1920}}}},
    {12, {{{4800, 1920}, None,         {2400, 720},  {5280, 3000}, {5400, 2760}}}},
    {13, {{{3840, 3360}, None,         {1440, 1680}, {3120, 480},  {5160, 3720}}}},
    {14, {{{5280, 840},  None,         {5640, 1320}, {4200, 3480}, {2880, 1080}}}},
    {15, {{{4920, 2880}, None,         {5640, 3480}, {5520, 3720}, {3720, 1200}}}},
    {16, {{{2400, 1200}, {4440, 1200}, {4320, 1200}, {5160, 1920}, {3360, 2160}}}},
    {17, {{{3120, 2280}, {3240, 1440}, {4320, 2160}, {4800, 1200}, {4080, 2400}}}},
    {18, {{{2280, 2160}, {4080, 840},  {3600, 1800}, {2640, 1920}, {2280, 2400}}}},
    {19, {{{2640, 1680}, {3840, 1320}, {3600, 2640}, {4320, 2040}, {3960, 3240}}}},
    {20, {{{2880, 2760}, {3720, 1920}, {4560, 3120}, {3480, 3000}, {3240, 3480}}}},
};
// clang-format on

constexpr std::array<std::string_view, 5> RowItems{"mouse_face", "duck_face", "crab", "cat_face", "yellow_fish"};

struct Entry {
    std::string_view drawing;
    std::array<int, 4> drawingPlace;  // left, top, width, height
    std::optional<RegionCode> excludedRegion;
};

// Read at number - 1. Exercises n and n + 5 use the same drawing name with their own places, and
// only exercises 2, 3, 7 and 8 exclude a region.
constexpr Entry Entries[ExerciseCount] = {
    {"red_blue_curves1", {0, 0, 7335, 5175}, std::nullopt}, {"red_blue_curves2", {0, 0, 7575, 5175}, InsideBlue},
    {"red_blue_curves3", {0, 0, 7695, 5295}, InsideRed},    {"red_blue_curves4", {0, 0, 7815, 5535}, std::nullopt},
    {"red_blue_curves5", {0, 0, 7575, 5535}, std::nullopt}, {"red_blue_curves1", {0, 0, 7215, 5415}, std::nullopt},
    {"red_blue_curves2", {0, 0, 7530, 5415}, InsideBlue},   {"red_blue_curves3", {0, 120, 7575, 5535}, InsideRed},
    {"red_blue_curves4", {0, 0, 7455, 5655}, std::nullopt}, {"red_blue_curves5", {0, 0, 7335, 5535}, std::nullopt},
};

// This 5 serves both as spec.slotsPerRegion and as the count of row items that drag slots cycle
// through.
constexpr int DragSlotsPerRow = 5;
constexpr int FirstDragExercise = 6;

SlotPlace slotAt(int number, const Cell &cell, std::string_view item)
{
    return SlotPlace{.number = number, .left = cell.left, .top = cell.top, .item = item};
}

ExerciseRules buildExercise(int number)
{
    // Entries is read at number - 1, so number is taken to lie in 1..ExerciseCount.
    const Entry &entry = Entries[number - 1];
    ExerciseRules spec;
    spec.number = number;
    spec.drawing = entry.drawing;
    spec.drawingPlace = entry.drawingPlace;
    spec.drawingStretched = true;
    spec.regionCount = RegionCount;
    spec.slotsPerRegion = DragSlotsPerRow;
    spec.excludedRegion = entry.excludedRegion;
    // Every exercise but the last names the one after it; exercise 10 leaves nextExercise unset.
    if (number < ExerciseCount)
        spec.nextExercise = number + 1;

    // Numbers below 6 get answer buttons, and 6..10 get drag and drop.
    if (number < FirstDragExercise) {
        spec.kind = ExerciseKind::AnswerButtons;
        // Slot numbers come from the table, not from the count pushed. For example, exercise 3
        // skips slots 6..10 and gets 15 slots numbered 1..5 and 11..20. Exercises 2, 7 and 8 also
        // end with 15, and the rest end with 20.
        for (const auto &row : AnswerSlots)
            if (const Cell &cell = row.cells[number - 1]; cell.present)
                spec.slotTable.push_back(slotAt(row.number, cell, row.item));
    } else {
        spec.kind = ExerciseKind::DragAndDrop;
        spec.rowItems = RowItems;
        for (const auto &[slot, cells] : DragSlots)
            if (const Cell &cell = cells[number - FirstDragExercise]; cell.present)
                spec.slotTable.push_back(slotAt(slot, cell, RowItems[(slot - 1) % DragSlotsPerRow]));
    }
    return spec;
}

}  // namespace

const ExerciseRules &exercise(int number)
{
    static const ExerciseCatalogue catalogue(buildExercise);
    return catalogue.at(number);
}

}  // namespace zorbatel::edition2
