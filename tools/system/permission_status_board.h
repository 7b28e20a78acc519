#pragma once

// PermissionStatusBoard: the last read status of every permission, for views that read the
// desktop again and again (the first-run window's set-up step reads once a second while the user
// is away granting them): refresh() reads all of them and says whether any differs from the one
// held, so that a read that finds nothing new redraws nothing. Main thread.

#include <map>

#include "tools/system/app_permission.h"

namespace korvane {

class PermissionStatusBoard {
public:
    // `permissions` outlives the board.
    explicit PermissionStatusBoard(const AppPermissions& permissions);

    // Reads every permission in declaration order; true when one differs from the one held (a
    // first read always does).
    bool refresh();

    // Permissions not read yet are absent.
    const std::map<AppPermission, PermissionStatus>& statuses() const { return statuses_; }

private:
    const AppPermissions& permissions_;
    std::map<AppPermission, PermissionStatus> statuses_;
};

}  // namespace korvane
