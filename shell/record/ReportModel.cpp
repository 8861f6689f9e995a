/*
 * Turns the visits read from record files into a Report. groupVisits sorts the visits by start and
 * files them by child, program and exercise. summarize then turns each non-empty exercise list
 * into an ExerciseSummary and records the earliest and latest start overall. The grouped lists
 * hold pointers into the caller's vector, so they are used only while summarize runs.
 */
#include "ReportModel.h"

#include "core/ProgressionRule.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <map>

namespace zorbatel::record {

namespace {

bool wouldMoveOn(ShownCounts shown)
{
    return CheckProgression(static_cast<std::int16_t>(shown.right), static_cast<std::int16_t>(shown.wrong));
}

std::optional<int> recentPercent(const std::vector<const VisitRecord *> &visits)
{
    int right = 0;
    int answers = 0;
    // The visits must be oldest first, so that the last five are the latest ones.
    const size_t first = visits.size() > RecentVisits ? visits.size() - RecentVisits : 0;
    for (size_t i = first; i < visits.size(); ++i) {
        right += visits[i]->right;
        answers += visits[i]->right + visits[i]->wrong;
    }
    if (answers == 0)
        return std::nullopt;
    // Rounds to the nearest whole percent: 7 right of 9 answers gives (700 + 4) / 9 = 78.
    return (right * 100 + answers / 2) / answers;
}

// `visits` oldest first.
ExerciseSummary summarizeExercise(int exercise, const std::vector<const VisitRecord *> &visits)
{
    ExerciseSummary summary{.exercise = exercise, .visits = static_cast<int>(visits.size())};
    for (const VisitRecord *visit : visits) {
        // A visit whose end lies before its start adds nothing, rather than negative time.
        summary.seconds += std::max<qint64>(0, visit->end - visit->start);
        summary.right += visit->right;
        summary.wrong += visit->wrong;
        summary.passed = summary.passed || visit->movedOn || wouldMoveOn(visit->shown);
        summary.chart.push_back({visit->start, visit->right, visit->wrong});
    }
    // The visits must not be empty. Because they are sorted by start, the last one is the latest
    // visit.
    summary.lastVisit = visits.back()->start;
    summary.recentPercent = recentPercent(visits);
    return summary;
}

struct ChildKey {
    QString name;
    bool isAccount = false;
    friend bool operator==(const ChildKey &, const ChildKey &) = default;
    // By name without regard to letter case, then by letter case, then
    // names before accounts.
    friend bool operator<(const ChildKey &a, const ChildKey &b)
    {
        // The case-sensitive second step keeps "Anna" and "anna" as two children and the order
        // strict, consistent with ==, which compares names exactly.
        if (const int order = a.name.compare(b.name, Qt::CaseInsensitive); order != 0)
            return order < 0;
        if (a.name != b.name)
            return a.name < b.name;
        // false < true puts a child named "anna" before the account "anna", which stays a separate
        // entry.
        return a.isAccount < b.isAccount;
    }
};
size_t qHash(const ChildKey &key, size_t seed = 0) { return qHashMulti(seed, key.name, key.isAccount); }

using ExerciseVisits = std::array<std::vector<const VisitRecord *>, ExercisesPerProgram>;

struct ChildVisits {
    ChildKey child;
    std::map<QString, ExerciseVisits> programs;
};

// Each child's visits by program and exercise, oldest first, from visits
// in any order. Children are looked up by hash: a year holds many visits of
// few children.
std::vector<ChildVisits> groupVisits(const std::vector<RecordedVisit> &visits)
{
    std::vector<const RecordedVisit *> byStart;
    byStart.reserve(visits.size());
    for (const RecordedVisit &visit : visits)
        byStart.push_back(&visit);
    // Stable, so visits starting in the same second keep the order they were read in.
    std::stable_sort(byStart.begin(), byStart.end(),
                     [](const RecordedVisit *a, const RecordedVisit *b) { return a->visit.start < b->visit.start; });
    std::vector<ChildVisits> children;
    QHash<ChildKey, size_t> indexOfChild;
    for (const RecordedVisit *recorded : byStart) {
        const VisitRecord &visit = recorded->visit;
        // The reader gives none other; the bound keeps the array safe.
        if (visit.exercise < 1 || visit.exercise > ExercisesPerProgram)
            continue;
        // Visits without a child's name are grouped under the account that owns their file, keyed
        // apart from any child of the same name.
        const ChildKey child = visit.child.isEmpty() ? ChildKey{recorded->account, true} : ChildKey{visit.child};
        auto found = indexOfChild.constFind(child);
        if (found == indexOfChild.constEnd()) {
            found = indexOfChild.insert(child, children.size());
            children.push_back({child, {}});
        }
        // programs is a std::map, so programs come out sorted by name; exercise n goes to slot n -
        // 1.
        children[*found].programs[visit.program][static_cast<size_t>(visit.exercise - 1)].push_back(&visit);
    }
    std::sort(children.begin(), children.end(),
              [](const ChildVisits &a, const ChildVisits &b) { return a.child < b.child; });
    return children;
}

}  // namespace

Report summarize(const std::vector<RecordedVisit> &visits)
{
    Report report;
    if (!visits.empty()) {
        const auto [first, last] =
            std::minmax_element(visits.begin(), visits.end(), [](const RecordedVisit &a, const RecordedVisit &b) {
                return a.visit.start < b.visit.start;
            });
        report.firstVisit = first->visit.start;
        report.lastVisit = last->visit.start;
    }
    for (const ChildVisits &child : groupVisits(visits)) {
        ChildSummary summary{child.child.name, child.child.isAccount, {}};
        for (const auto &[program, exercises] : child.programs) {
            ProgramSummary played{program, {}};
            for (size_t exercise = 0; exercise < exercises.size(); ++exercise) {
                if (!exercises[exercise].empty())
                    played.exercises.push_back(summarizeExercise(int(exercise) + 1, exercises[exercise]));
            }
            summary.programs.push_back(std::move(played));
        }
        report.children.push_back(std::move(summary));
    }
    return report;
}

}  // namespace zorbatel::record
