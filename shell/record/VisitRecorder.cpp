/*
 * Follows one visit at a time. started() opens a VisitRecord and starts the minute ticker.
 * answered(), countsReset() and movedOn() update the record and mark it unwritten, and each tick
 * writes it to the sink only when it is marked. ended() is also run by started() and the
 * destructor: it stops the ticker and writes the line a last time with finished set.
 */
#include "VisitRecorder.h"

#include "RecordLine.h"

#include <QRandomGenerator>

namespace zorbatel::record {

VisitSources systemSources()
{
    return {[] { return QDateTime::currentDateTime(); },
            [] { return QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0'); }};
}

VisitRecorder::VisitRecorder(VisitSink &sink, MinuteTicker &ticker, VisitSources sources, QString program,
                             QString child)
    : sink_(sink), ticker_(ticker), sources_(std::move(sources)), program_(std::move(program)), child_(std::move(child))
{}

VisitRecorder::~VisitRecorder() { ended(); }

void VisitRecorder::started(int exercise, const QString &language, ShownCounts shown)
{
    ended();
    const WallSeconds now = wallSeconds(sources_.now());
    visit_ = VisitRecord{.program = program_,
                         .child = child_,
                         .exercise = exercise,
                         .start = now,
                         .end = now,
                         .shown = shown,
                         .language = language,
                         .visitId = sources_.newVisitId()};
    unwritten_ = false;
    ticker_.start([this] { minutePassed(); });
}

void VisitRecorder::answered(bool right, AnswerWay way, ShownCounts shown)
{
    if (!visit_)
        return;
    ++(right ? visit_->right : visit_->wrong);
    ++visit_->byWay[static_cast<size_t>(way)];
    visit_->shown = shown;
    unwritten_ = true;
}

void VisitRecorder::countsReset()
{
    if (!visit_)
        return;
    ++visit_->resets;
    visit_->shown = {};
    unwritten_ = true;
}

void VisitRecorder::movedOn()
{
    if (!visit_)
        return;
    visit_->movedOn = true;
    unwritten_ = true;
}

void VisitRecorder::ended()
{
    if (!visit_)
        return;
    ticker_.stop();
    visit_->finished = true;
    write();
    visit_.reset();
}

void VisitRecorder::minutePassed()
{
    if (visit_ && unwritten_)
        write();
}

void VisitRecorder::write()
{
    // end moves to now on every write, so a minute line shows how far the visit had got.
    visit_->end = wallSeconds(sources_.now());
    unwritten_ = false;
    sink_.write(*visit_);
}

}  // namespace zorbatel::record
