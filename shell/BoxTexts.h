#pragma once

#include "files/DesignedText.h"

#include <QString>

#include <string_view>
#include <vector>

namespace zorbatel {

// The texts of the program's own boxes beyond its questions: the lines of
// the about box and what a language choice that could not be kept tells.
// The designed texts are Italian and live in one table; edition 2 finds each
// one in the [Strings] section of its translation file under the key "Box."
// followed by the table's key, and keeps the Italian where the file lacks
// it. "%1" stands for a file's name.
namespace BoxTexts {

const std::vector<DesignedText> &designed();
// "Box.About.Licence"
QString fileKey(std::string_view key);
// The text in the language `lookup` reads; no lookup gives the Italian.
QString text(const files::TextLookup &lookup, std::string_view key);

}  // namespace BoxTexts

}  // namespace zorbatel
