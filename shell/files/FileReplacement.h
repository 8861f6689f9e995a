#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <system_error>

#include <sys/types.h>

namespace zorbatel::files {

// The steps of replacing a file, in their order.
enum class ReplaceStep { CreateTemporary, Write, SyncFile, Rename, SyncFolder };

// Called before each step; an error it returns fails that step as the system
// would (a full disk, a broken device). Tests use it to fail or stop a write
// between two steps.
using ReplaceHook = std::function<std::error_code(ReplaceStep)>;

// Puts `bytes` in the place of the file at `path`: a new file beside it is
// written and synced to disk, then renamed over it, so at every moment, a
// crash included, the path holds either the whole old or the whole new
// content. Nothing on success; otherwise the error of the step that failed,
// with no temporary file left behind and, unless only the last sync failed,
// the old file untouched. The file keeps its mode; a new one gets
// `newFileMode`. The temporary files that writers of the same file left
// when they died half-way are removed; no other file is touched.
std::error_code replaceFile(const QString &path, const QByteArray &bytes, const ReplaceHook &hook = {},
                            mode_t newFileMode = 0644);

}  // namespace zorbatel::files
