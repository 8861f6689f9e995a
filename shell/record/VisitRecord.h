#pragma once

#include <QString>

#include <array>

namespace zorbatel::record {

// How the child gave an answer.
enum class AnswerWay {
    Drag,      // a symbol dragged and let go on a row (a drop)
    Tap,       // a click or tap on an answer, or a symbol tapped and then its row
    Keyboard,  // Space or Return on the focused answer
    Switch,    // a switch press while scanning
};
inline constexpr int AnswerWayCount = 4;

// The two counters an exercise window shows, "Esatti" and "Errati".
struct ShownCounts {
    int right = 0;
    int wrong = 0;
    friend bool operator==(const ShownCounts &, const ShownCounts &) = default;
};

// Local wall-clock time as seconds since 1970-01-01 00:00:00 of the same
// clock, with no time zone: what the file holds, and cheap to compare.
using WallSeconds = qint64;

// One visit to an exercise: one line of the record file.
struct VisitRecord {
    QString program;  // "zorbatel" or "zorbatel2"
    QString child;    // empty when no name was given
    int exercise = 0;
    WallSeconds start = 0;
    WallSeconds end = 0;
    int right = 0;  // answers during the visit
    int wrong = 0;
    std::array<int, AnswerWayCount> byWay{};  // answers during the visit, by AnswerWay
    int resets = 0;                           // "Azzera conteggio" pressed
    bool movedOn = false;                     // the program opened the next exercise by itself
    ShownCounts shown;                        // the counters when the line was written
    QString language;
    QString visitId;
    bool finished = false;  // false for the line written every minute while the visit lasts

    friend bool operator==(const VisitRecord &, const VisitRecord &) = default;
};

}  // namespace zorbatel::record
