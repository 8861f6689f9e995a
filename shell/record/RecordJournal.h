#pragma once

#include "RecordFile.h"
#include "VisitSink.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace zorbatel::record {

// One line for standard error.
using Warning = std::function<void(const QString &line)>;
// Writes the line on standard error as it is.
void warnOnStandardError(const QString &line);

// Keeps the visits of a lesson in a record file. A lesson never stops for
// its record: when a line cannot be written (a full disk, a folder the user
// may not write), standard error is told once, the line is kept and written
// with the next one that can be, and the lesson goes on.
class RecordJournal : public VisitSink {
public:
    RecordJournal(RecordFile file, QString program, Warning warn = warnOnStandardError);

    void write(const VisitRecord &visit) override;

private:
    struct Unwritten {
        QString visitId;
        QByteArray line;
    };

    RecordFile file_;
    QString program_;
    Warning warn_;
    // At most one line per visit: a later line of a visit replaces its earlier one.
    std::vector<Unwritten> unwritten_;
    bool told_ = false;
};

}  // namespace zorbatel::record
