/*
 * Builds the recording parts only when recording is chosen and the file may be written. Otherwise
 * it leaves parts_ null, so every event method does nothing. Each event is forwarded to the
 * VisitRecorder, which was given the journal and the minute ticker.
 */
#include "LessonRecord.h"

#include "MinuteTicker.h"
#include "RecordJournal.h"
#include "VisitRecorder.h"

#include "shell/files/OneLine.h"
#include "shell/files/OtherUsersFolder.h"

namespace zorbatel::record {

// In the order they are needed: the recorder ends its visit into the
// journal, and stops the ticker, when it goes.
struct LessonRecord::Parts {
    Parts(const QString &program, const QString &child, const QString &file)
        : journal(RecordFile(file), program), recorder(journal, ticker, systemSources(), program, child)
    {}
    RecordJournal journal;
    TimerTicker ticker;
    VisitRecorder recorder;
};

LessonRecord::LessonRecord(const QString &program, const RecordChoice &choice, const QString &file)
{
    if (!choice.on)
        return;
    // This is checked before Parts is made, so a refused file gets no journal or recorder, and
    // isOn stays false.
    if (files::superuserInAnotherUsersFolder(file)) {
        warnOnStandardError(files::oneLine(QStringLiteral("%1: run by the superuser, it records nothing into %2, "
                                                          "which lies in another user's folder")
                                               .arg(program, file)));
        return;
    }
    // choice.child may be empty when the class switch alone turned recording on.
    parts_ = std::make_unique<Parts>(program, choice.child, file);
}

LessonRecord::~LessonRecord() = default;

void LessonRecord::exerciseOpened(int exercise, const QString &language, ShownCounts shown)
{
    if (parts_)
        parts_->recorder.started(exercise, language, shown);
}

void LessonRecord::answered(bool right, AnswerWay way, ShownCounts shown)
{
    if (parts_)
        parts_->recorder.answered(right, way, shown);
}

void LessonRecord::countsReset()
{
    if (parts_)
        parts_->recorder.countsReset();
}

void LessonRecord::movedOn()
{
    if (parts_)
        parts_->recorder.movedOn();
}

void LessonRecord::exerciseClosed()
{
    if (parts_)
        parts_->recorder.ended();
}

}  // namespace zorbatel::record
