#include "ReportModel.h"

#include "core/ProgressionRule.h"

#include <QMap>

#include <algorithm>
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
    const size_t first = visits.size() > RecentVisits ? visits.size() - RecentVisits : 0;
    for (size_t i = first; i < visits.size(); ++i) {
        right += visits[i]->right;
        answers += visits[i]->right + visits[i]->wrong;
    }
    if (answers == 0)
        return std::nullopt;
    return (right * 100 + answers / 2) / answers;
}

// `visits` oldest first.
ExerciseSummary summarizeExercise(int exercise, const std::vector<const VisitRecord *> &visits)
{
    ExerciseSummary summary{.exercise = exercise, .visits = static_cast<int>(visits.size())};
    for (const VisitRecord *visit : visits) {
        summary.seconds += std::max<qint64>(0, visit->end - visit->start);
        summary.right += visit->right;
        summary.wrong += visit->wrong;
        summary.passed = summary.passed || visit->movedOn || wouldMoveOn(visit->shown);
        summary.chart.push_back({visit->start, visit->right, visit->wrong});
    }
    summary.lastVisit = visits.back()->start;
    summary.recentPercent = recentPercent(visits);
    return summary;
}

struct ChildKey {
    QString name;
    bool isAccount = false;
    friend bool operator<(const ChildKey &a, const ChildKey &b)
    {
        if (const int order = a.name.compare(b.name, Qt::CaseInsensitive); order != 0)
            return order < 0;
        if (a.name != b.name)
            return a.name < b.name;
        return a.isAccount < b.isAccount;
    }
};

using ExerciseVisits = QMap<int, std::vector<const VisitRecord *>>;
using ProgramVisits = QMap<QString, ExerciseVisits>;

}  // namespace

Report summarize(const std::vector<RecordedVisit> &visits)
{
    std::vector<const RecordedVisit *> byStart;
    byStart.reserve(visits.size());
    for (const RecordedVisit &visit : visits)
        byStart.push_back(&visit);
    std::stable_sort(byStart.begin(), byStart.end(),
                     [](const RecordedVisit *a, const RecordedVisit *b) { return a->visit.start < b->visit.start; });

    std::map<ChildKey, ProgramVisits> grouped;
    Report report;
    for (const RecordedVisit *recorded : byStart) {
        const VisitRecord &visit = recorded->visit;
        const ChildKey child = visit.child.isEmpty() ? ChildKey{recorded->account, true} : ChildKey{visit.child};
        grouped[child][visit.program][visit.exercise].push_back(&visit);
    }
    if (!byStart.empty()) {
        report.firstVisit = byStart.front()->visit.start;
        report.lastVisit = byStart.back()->visit.start;
    }
    for (const auto &[child, programs] : grouped) {
        ChildSummary summary{child.name, child.isAccount, {}};
        for (auto program = programs.begin(); program != programs.end(); ++program) {
            ProgramSummary played{program.key(), {}};
            for (auto exercise = program->begin(); exercise != program->end(); ++exercise)
                played.exercises.push_back(summarizeExercise(exercise.key(), exercise.value()));
            summary.programs.push_back(std::move(played));
        }
        report.children.push_back(std::move(summary));
    }
    return report;
}

}  // namespace zorbatel::record
