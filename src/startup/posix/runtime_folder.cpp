// SPDX-License-Identifier: MIT
#include "startup/posix/runtime_folder.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdlib>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What Qt asks of a runtime folder: a directory itself, not a symbolic link to one
// (Qt refuses a link, and makes a folder of its own under /tmp), the user's own,
// and open to nobody else (mode 0700).
bool fitForRuntime(const QByteArray& folder)
{
    struct stat status {};
    return lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == geteuid() && (status.st_mode & 07777) == 0700;
}

} // namespace

QByteArray runtimeFolderAmong(const QList<QByteArray>& candidates)
{
    for (const QByteArray& candidate : candidates) {
        // A relative path would change its meaning with the working folder.
        if (!candidate.startsWith('/'))
            continue;
        // The folder itself, where the candidate is a link to it (a home often is).
        const std::unique_ptr<char, decltype(&std::free)> real(
            realpath(candidate.constData(), nullptr), &std::free);
        if (real && fitForRuntime(real.get()))
            return real.get();
    }
    return {};
}

QByteArray loginSessionFolder()
{
    return "/run/user/" + QByteArray::number(geteuid());
}

QByteArray runtimeFolderFor(const QByteArray& set, const QByteArray& sessionFolder,
                            const QByteArray& home)
{
    // A relative path is no runtime folder (Qt would make it in the working
    // folder): it counts as unset, as an empty one does.
    if (set.startsWith('/'))
        return set;
    // The login session's folder comes first: its session bus is the desktop's.
    return runtimeFolderAmong({sessionFolder, home});
}

void withOwnRuntimeFolder()
{
    // Workaround: Qt 6.4, without XDG_RUNTIME_DIR, makes $TMPDIR/runtime-$USER and warns at
    //   every start.
    // Drop when Qt no longer looks in the runtime folder at start-up. Guarded by:
    //   environment, nothing_written, bus_in_home.
    // Qt 6.4 looks in the runtime folder at start-up (for a sandbox's flatpak-info),
    // and without the variable makes $TMPDIR/runtime-$USER.
    const QByteArray folder =
        runtimeFolderFor(qgetenv("XDG_RUNTIME_DIR"), loginSessionFolder(), qgetenv("HOME"));
    if (folder.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", folder);
}
