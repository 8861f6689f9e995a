#pragma once

#include "Region.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace zorbatel {

enum class ExerciseKind { AnswerButtons, DragAndDrop };

constexpr int DesignSlotSize = 495;  // twips, 33 pixels

// One numbered place on a drawing. Places are twips in the window's design
// coordinates (edition 1: relative to the drawing box that holds the slots).
struct SlotPlace {
    int number = 0;
    int left = 0;
    int top = 0;
    int width = DesignSlotSize;
    int height = DesignSlotSize;
    std::string_view item;  // picture name
};

// The rules part of one catalogue entry; the window layout lives beside it
// in each edition's catalogue.
struct ExerciseRules {
    int number = 0;
    ExerciseKind kind = ExerciseKind::AnswerButtons;
    std::string_view drawing;
    // Where the drawing stands in the window, twips: left, top, width, height.
    // Edition 2 stretches the drawing to it and places slots in window
    // coordinates; edition 1 draws it unscaled inside this sunken box and
    // places slots relative to the box's inner top left.
    std::array<int, 4> drawingPlace{};
    bool drawingStretched = true;
    int regionCount = 0;     // answers: 4 in edition 2, 2 in edition 1
    int slotsPerRegion = 0;  // 5, or 15 for edition 1's answer windows
    std::optional<RegionCode> excludedRegion;
    std::optional<int> nextExercise;
    // Every slot the window has. (Not "slots": Qt keeps that word for itself.)
    std::vector<SlotPlace> slotTable;
    std::array<std::string_view, 5> rowItems{};  // drag-and-drop only

    int slotCount() const { return regionCount * slotsPerRegion; }
    const SlotPlace *slot(int number) const
    {
        for (const auto &s : slotTable)
            if (s.number == number)
                return &s;
        return nullptr;
    }
};

}  // namespace zorbatel
