#pragma once

#include "ReportTexts.h"

#include "shell/ExitStatus.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace zorbatel::record {

// `--report [--html FILE] [FILE...]`: the report of record files, printed or
// written as a page, without a display.
struct ReportRequest {
    QString program;                  // "zorbatel2": begins each line on standard error
    QStringList files;                // none: the user's own record files (ownRecordFiles)
    std::optional<QString> htmlFile;  // --html FILE
    TextLookup texts;                 // the language's texts; none gives the Italian ones
    QString languageCode = QStringLiteral("it");
};

// Prints the report on `out`, or writes the page and says where on `out`;
// warnings go to `err`. Lines that are not visits are skipped with a
// warning and change no status. ExitDone when everything asked for was read
// and written; ExitRecordUnreadable when a record file asked for (named, or
// the user's own when it is there) could not be read, the others reported;
// the status of the failed write (files::writeExitStatus) when the page
// could not be written.
int runReport(const ReportRequest &request, QTextStream &out, QTextStream &err);

}  // namespace zorbatel::record
