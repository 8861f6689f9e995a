#pragma once

#include "Sentences.h"
#include "SpokenLanguage.h"

#include <string_view>
#include <vector>

namespace zorbatel::speech {

struct SpokenText {
    std::string_view key;      // "Speech.Question", as in [Strings]
    std::string_view italian;  // "Dov'è {item}?"
};

// What an edition says in its designed Italian, which edition 1 always
// speaks and edition 2 speaks until a translation is chosen. Edition 2's
// texts stand in Italiano.lng word for word, the model for translators.
struct DesignedSpeech {
    std::vector<SpokenText> texts;
    std::vector<std::string_view> regions;  // region names by region code
};

const DesignedSpeech &edition1Speech();
const DesignedSpeech &edition2Speech();

// Looks keys up in `texts`, whatever their letter case, as in a file.
Lookup lookupIn(const std::vector<SpokenText> &texts);

// The locale of the designed texts.
inline constexpr char designedLocale[] = "it";

// The designed Italian of `speech` as the language spoken.
SpokenLanguage designedLanguage(const DesignedSpeech &speech);

}  // namespace zorbatel::speech
