#pragma once

namespace zorbatel {

// The exit statuses that --help documents.
enum ExitStatus : int {
    ExitDone = 0,
    ExitWriteFailed = 1,  // a class-wide setting or the report's page could not be written
    ExitUsage = 2,
    ExitNoSuchLanguage = 3,
    ExitNoPermission = 4,
    ExitReadOnly = 5,          // the folder written lies on a read-only file system
    ExitRecordUnreadable = 6,  // a record file asked for could not be read
};

}  // namespace zorbatel
