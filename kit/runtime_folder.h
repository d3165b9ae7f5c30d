// SPDX-License-Identifier: MIT
#pragma once

// Where XDG_RUNTIME_DIR is unset or empty (no login session: su, ssh, cron), points it
// at a folder of the user's own that is fit for it, so that Qt does not make one
// under /tmp and warn at every start. Call before the application object exists.
void withOwnRuntimeFolder();
