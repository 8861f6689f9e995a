/*
 * Finds a program text in the window's language: what the translation lookup gives under the
 * prefixed key, else the designed Italian from the table.
 */
#include "DesignedText.h"

#include <algorithm>

namespace zorbatel::files {

namespace {
QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

QString textKey(QStringView prefix, std::string_view key) { return prefix.toString() + fromUtf8(key); }

QString translatedText(const std::vector<DesignedText> &table, QStringView prefix, std::string_view key,
                       const TextLookup &lookup)
{
    if (lookup) {
        // An empty lookup function, or an empty translation, falls through to the Italian. For
        // example, prefix "Said." and key "Right" look up "Said.Right".
        if (QString translated = lookup(textKey(prefix, key)); !translated.isEmpty())
            return translated;
    }
    // A linear search by key in which the first match wins; a key missing from the table gives an
    // empty string.
    const auto entry = std::find_if(table.begin(), table.end(), [key](const DesignedText &t) { return t.key == key; });
    return entry == table.end() ? QString() : fromUtf8(entry->italian);
}

}  // namespace zorbatel::files
