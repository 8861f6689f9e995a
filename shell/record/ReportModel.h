#pragma once

#include "RecordReader.h"

#include <QString>

#include <optional>
#include <vector>

namespace zorbatel::record {

// Each program has ten exercises.
inline constexpr int ExercisesPerProgram = 10;
// The share of right answers is taken over this many of the latest visits.
inline constexpr int RecentVisits = 5;

// One visit as a chart shows it.
struct VisitPoint {
    WallSeconds start = 0;
    int right = 0;
    int wrong = 0;
};

struct ExerciseSummary {
    int exercise = 0;
    int visits = 0;
    qint64 seconds = 0;  // time played: the visits from start to end, added up
    int right = 0;
    int wrong = 0;
    // Right answers among the answers of the RecentVisits latest visits, in
    // whole percent; nothing when those visits had no answers.
    std::optional<int> recentPercent;
    // Passed when the program once moved on from it by itself, or when a
    // visit ended with counters that would move on (ProgressionRule): the
    // latter is the only way for the last exercise, which has no next one.
    bool passed = false;
    WallSeconds lastVisit = 0;      // start of the latest visit
    std::vector<VisitPoint> chart;  // every visit, oldest first
};

struct ProgramSummary {
    QString program;
    std::vector<ExerciseSummary> exercises;  // those played, by number
};

// A child: by the name given with --child, else by the account whose file
// holds visits without a name.
struct ChildSummary {
    QString name;
    bool isAccount = false;
    std::vector<ProgramSummary> programs;  // by name
};

struct Report {
    std::vector<ChildSummary> children;  // by name
    WallSeconds firstVisit = 0;
    WallSeconds lastVisit = 0;
};

Report summarize(const std::vector<RecordedVisit> &visits);

}  // namespace zorbatel::record
