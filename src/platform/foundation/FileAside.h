#pragma once

#include <QString>

namespace platform {

// Moves a file the client cannot read out of the way ("<path>.corrupt-<n>", first free n) instead of
// overwriting or deleting it, so what it held can still be looked at. Returns the new path, or an
// empty text when the file could not be moved.
QString moveFileAside(const QString &path);

}  // namespace platform
