/*
 * Helpers shared by the catalogue tests: fetch an exercise's rules by edition and number, and turn
 * a UTF-8 string view into a QString.
 */
#pragma once

#include "edition1/exercises/Catalogue1.h"
#include "edition2/exercises/Catalogue2.h"

#include <QString>

namespace zorbatel::testing {

inline const ExerciseRules &exerciseOf(int edition, int number)
{
    // Any edition other than 1 is looked up in the edition 2 catalogue; the number is passed on as
    // given.
    return edition == 1 ? edition1::exercise(number) : edition2::exercise(number);
}

// The size is passed explicitly, so the view need not end in a null character.
inline QString qstring(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace zorbatel::testing
