// SPDX-License-Identifier: MIT
#include "runtime_folder.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What Qt asks of a runtime folder: a directory, not a link, the user's own,
// and open to nobody else (mode 0700).
bool fitForRuntime(const QByteArray& folder)
{
    struct stat status {};
    return !folder.isEmpty() && lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == geteuid() && (status.st_mode & 07777) == 0700;
}

} // namespace

void withOwnRuntimeFolder()
{
    // Qt 6.4 looks in the runtime folder at start-up (for a sandbox's flatpak-info),
    // and without the variable makes $TMPDIR/runtime-$USER. The login session's
    // folder comes first; a private home is the user's own too.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    for (const QByteArray& folder :
         {"/run/user/" + QByteArray::number(geteuid()), qgetenv("HOME")}) {
        if (fitForRuntime(folder)) {
            qputenv("XDG_RUNTIME_DIR", folder);
            return;
        }
    }
}
