#pragma once

#include "shell/files/DesignedText.h"

#include <QString>

#include <string_view>
#include <vector>

namespace zorbatel::record {

// The texts of a report. The designed texts are Italian and live in one
// table (edition 1 speaks Italian); edition 2 finds each one in the
// [Strings] section of its translation file under "Report." followed by the
// table's key, and keeps the Italian where the file lacks it. "%1" and "%2"
// stand for numbers, dates and names.
using ReportText = DesignedText;  // {"Visits", "Visite"}

// The text of a key of the translation file ("Report.Visits"); empty when
// the language has none.
using TextLookup = files::TextLookup;

class ReportTexts {
public:
    static const std::vector<ReportText> &designed();
    // "Report.Visits"
    static QString fileKey(std::string_view key);

    // No lookup: the Italian texts.
    explicit ReportTexts(TextLookup lookup = {});

    QString text(std::string_view key) const;

private:
    TextLookup lookup_;
};

}  // namespace zorbatel::record
