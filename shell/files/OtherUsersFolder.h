#pragma once

#include <QString>

namespace zorbatel::files {

// Whether the program runs as the superuser and `path`, or a folder it lies
// in, belongs to another user: the superuser's program, started with
// another user's HOME (`sudo` keeping it), must not leave files or folders
// of its own in that user's home.
bool superuserInAnotherUsersFolder(const QString &path);

}  // namespace zorbatel::files
