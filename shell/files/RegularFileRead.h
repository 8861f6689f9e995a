#pragma once

#include <QByteArray>
#include <QString>

namespace zorbatel::files {

// What reading a file gave: its bytes, or why there are none.
struct RegularFileRead {
    enum class Status { Read, Missing, NotRegularFile, TooLarge, Unreadable };
    Status status = Status::Missing;
    QByteArray bytes;  // only when Read
    int error = 0;     // the system's error number when Missing or Unreadable
};

// The bytes of a regular file of at most maxBytes bytes. A pipe, a device or
// a folder is never read, so nothing waits for a writer or reads without end,
// and a larger file costs no more than maxBytes of memory.
RegularFileRead readRegularFile(const QString &path, qint64 maxBytes);

}  // namespace zorbatel::files
