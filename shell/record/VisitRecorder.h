#pragma once

#include "MinuteTicker.h"
#include "VisitRecord.h"
#include "VisitSink.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace zorbatel::record {

// What a recorder asks of the world; tests give fixed answers.
struct VisitSources {
    std::function<QDateTime()> now;
    std::function<QString()> newVisitId;
};
// The local clock and random identifiers.
VisitSources systemSources();

// The visits of one program run to its exercises, one at a time, as the
// exercise windows tell them. A visit's line is written when it ends, and
// also once a minute while it lasts when something happened since its last
// line, so a crash or a kill loses at most the last minute of a visit.
// Calls outside a visit change nothing.
class VisitRecorder {
public:
    VisitRecorder(VisitSink &sink, MinuteTicker &ticker, VisitSources sources, QString program, QString child);
    // A visit still going on is ended: the program is closing.
    ~VisitRecorder();
    VisitRecorder(const VisitRecorder &) = delete;
    VisitRecorder &operator=(const VisitRecorder &) = delete;

    // An exercise window opened, showing these counters. A visit still going
    // on ends first.
    void started(int exercise, const QString &language, ShownCounts shown);
    // An answer, and the counters the window shows after it.
    void answered(bool right, AnswerWay way, ShownCounts shown);
    // "Azzera conteggio": the counters show 0 and 0.
    void countsReset();
    // The program opens the next exercise by itself.
    void movedOn();
    // The exercise window closed.
    void ended();

private:
    void minutePassed();
    void write();

    VisitSink &sink_;
    MinuteTicker &ticker_;
    VisitSources sources_;
    QString program_;
    QString child_;
    std::optional<VisitRecord> visit_;
    bool unwritten_ = false;  // something happened since the visit's last line
};

}  // namespace zorbatel::record
