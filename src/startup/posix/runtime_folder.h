// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>

// Where XDG_RUNTIME_DIR is unset, empty or relative (no login session: su, ssh, cron), points it
// at a folder of the user's own that is fit for it, so that Qt does not make one
// under /tmp and warn at every start. Call before the application object exists.
void withOwnRuntimeFolder();

// The first of the folders that is fit to be the runtime folder, as Qt judges one
// (an absolute path to a directory of the user's own with mode 0700), or nothing.
// A link to such a folder gives the folder itself: Qt refuses a link.
QByteArray runtimeFolderAmong(const QList<QByteArray>& candidates);

// The folder a login session makes for the user: /run/user/UID.
QByteArray loginSessionFolder();

// The runtime folder to use: the one set, where it is an absolute path; otherwise
// the login session's folder or, failing that, the home, whichever is fit first;
// otherwise nothing.
QByteArray runtimeFolderFor(const QByteArray& set, const QByteArray& sessionFolder,
                            const QByteArray& home);
