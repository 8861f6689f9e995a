#pragma once

#include "tests/support/ProgramFixture.h"

#include "edition2/exercises/ExerciseNames2.h"

#include <array>
#include <optional>

namespace zorbatel::testing {

// Reads and answers the five rows of a drag-and-drop window of edition 2.
struct DragWindowDriver {
    static constexpr int Rows = 5;

    // The values that draw these region codes for rows 1..5.
    static std::vector<float> rows(const QList<int> &codes)
    {
        std::vector<float> values;
        for (int code : codes)
            values.push_back(ScriptedValues::code(code));
        return values;
    }

    static Control &box(const Form &form, int row) { return ProgramFixture::box(form, row); }
    static Control &symbol(const Form &form, int code)
    {
        return ProgramFixture::control(form, names::edition2::DragSymbols, code);
    }

    // A drop as the drop box hands it to its window.
    static void drop(Form &form, int row, int code) { ProgramFixture::drop(box(form, row), symbol(form, code)); }

    // The region code each row shows on the drawing, read from the visible
    // slots; empty when a row shows no item or more than one.
    static std::optional<std::array<int, Rows>> shownCodes(const Form &form)
    {
        std::array<int, Rows> codes{};
        std::array<int, Rows> items{};
        for (int slot : ProgramFixture::visibleSlots(form)) {
            const int row = (slot - 1) % Rows;
            codes[row] = (slot - 1) / Rows;
            ++items[row];
        }
        for (int count : items)
            if (count != 1)
                return std::nullopt;
        return codes;
    }

    static void answerAllRows(Form &form)
    {
        const auto codes = shownCodes(form);
        if (!codes)
            qFatal("%s does not show one item per row", qPrintable(form.name()));
        for (int row = 1; row <= Rows; ++row)
            drop(form, row, (*codes)[row - 1]);
    }

    static bool boxesEmptyAndOpen(const Form &form)
    {
        for (int row = 1; row <= Rows; ++row)
            if (!box(form, row).picture().isEmpty() || !box(form, row).isEnabled())
                return false;
        return true;
    }
};

}  // namespace zorbatel::testing
