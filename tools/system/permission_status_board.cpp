#include "tools/system/permission_status_board.h"

namespace korvane {

PermissionStatusBoard::PermissionStatusBoard(const AppPermissions& permissions)
    : permissions_(permissions) {}

bool PermissionStatusBoard::refresh() {
    bool differs = false;
    for (const AppPermission permission : kAppPermissions) {
        const PermissionStatus status = permissions_.status(permission);
        const auto [held, added] = statuses_.try_emplace(permission, status);
        if (added) {
            differs = true;
        } else if (held->second != status) {
            held->second = status;
            differs = true;
        }
    }
    return differs;
}

}  // namespace korvane
