#pragma once

#include "RecordJournal.h"
#include "VisitRecord.h"

#include <QStringList>

#include <vector>

namespace zorbatel::record {

// A record file larger than this is not read: the writer keeps files far
// smaller (MaxRecordFileBytes).
inline constexpr qint64 MaxReadRecordBytes = 64 * 1024 * 1024;

struct RecordedVisit {
    VisitRecord visit;
    QString account;  // the user who owns the file the visit was read from
};

struct RecordReading {
    std::vector<RecordedVisit> visits;  // each visit once, by its latest line
    QStringList unreadable;             // files that could not be read
};

// The files to read when none are named: the user's own record file and
// its older file, which may both be missing.
QStringList ownRecordFiles();

// Reads record files in any order; a file may be named twice. A line that is
// not a visit (damaged, or from another program) is skipped with a warning,
// and a file that cannot be read is named in one warning, unless it is
// missing and `missingIsEmpty`. `program` begins each warning.
RecordReading readRecordFiles(const QStringList &files, const QString &program, const Warning &warn,
                              bool missingIsEmpty = false);

}  // namespace zorbatel::record
