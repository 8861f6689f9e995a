#pragma once

#include "RecordChoice.h"
#include "RecordFile.h"
#include "VisitRecord.h"

#include <QString>

#include <memory>

namespace zorbatel::record {

// The teacher's record of one run of a program, as the exercise windows
// tell it (see VisitRecorder): visits go to the user's own record file,
// each line at the visit's end and once a minute while it lasts. Off, it
// does nothing and writes nothing; so too, with one line on standard error,
// when the superuser would write into another user's home.
class LessonRecord {
public:
    // `program`: "zorbatel" or "zorbatel2".
    LessonRecord(const QString &program, const RecordChoice &choice, const QString &file = defaultRecordFile());
    // A visit going on ends, with its line written.
    ~LessonRecord();
    LessonRecord(const LessonRecord &) = delete;
    LessonRecord &operator=(const LessonRecord &) = delete;

    bool isOn() const { return parts_ != nullptr; }

    void exerciseOpened(int exercise, const QString &language, ShownCounts shown);
    void answered(bool right, AnswerWay way, ShownCounts shown);
    void countsReset();
    void movedOn();
    void exerciseClosed();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace zorbatel::record
