#pragma once

#include <QString>

#include <functional>
#include <string_view>
#include <vector>

namespace zorbatel {

// A text of the program whose designed wording is Italian, which a
// translation file may give in its language under a key of its own.
struct DesignedText {
    std::string_view key;      // "RightCount", "Item.panda"
    std::string_view italian;  // "risposte esatte: %1"
};

namespace files {

// A text of a translation file by its key; empty where the file has none.
using TextLookup = std::function<QString(const QString &fileKey)>;

// The key of a text in a translation file: `prefix` followed by `key`.
QString textKey(QStringView prefix, std::string_view key);

// The text of `key`: what `lookup` finds under `prefix` followed by the
// key, else the Italian of `table`; empty for a key not in the table.
QString translatedText(const std::vector<DesignedText> &table, QStringView prefix, std::string_view key,
                       const TextLookup &lookup);

}  // namespace files

}  // namespace zorbatel
