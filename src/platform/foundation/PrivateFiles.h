#pragma once

#include <QFileDevice>
#include <QString>

namespace platform {

// What the client keeps for its user (the session, the cart, pictures seen, usage) is the user's
// alone: folders 0700 and files 0600, set explicitly, since the usual umask of 022 would leave what
// the process creates readable by every other user of the machine.
constexpr QFileDevice::Permissions privateFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions privateFolderMode = privateFileMode | QFileDevice::ExeOwner;

// Creates `folder` where it is missing and makes it, and every level this call created, 0700.
// Folders above it that already existed are left as they are. False when the folder cannot be made
// or written to, with the system's own reason in `*reason` ("Permission denied", "Read-only file
// system", "Not a directory"), so a message can name the real cause rather than a later write's.
bool makePrivateFolder(const QString &folder, QString *reason = nullptr);
// Creates `file` empty where it is missing, and makes it 0600; false when it is not a file.
bool makePrivateFile(const QString &file);

}  // namespace platform
