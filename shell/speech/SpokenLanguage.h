#pragma once

#include "Sentences.h"

#include <QString>

#include <string_view>
#include <vector>

namespace zorbatel::speech {

// The language a program speaks now: its texts, its region names by region
// code, and the locale its voice is chosen by ("it", "pt_PT").
struct SpokenLanguage {
    Lookup texts;
    std::vector<std::string_view> regions;
    QString locale;

    Sentences sentences() const { return Sentences(texts, regions); }
    // Whether the language has its spoken texts at all: an older file
    // without them leaves the program silent rather than speak another
    // language.
    bool speaks() const { return !sentences().tryAgain().isEmpty(); }
};

}  // namespace zorbatel::speech
