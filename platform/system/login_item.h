#pragma once

// LoginItem: whether the program starts by itself when the user logs in, and the switch for it.
// The desktop keeps one entry for the program; registering makes it, unregistering removes it.
// Some desktops ask the user to approve a new entry first (`requiresApproval`); `notFound` is an
// entry whose program is no longer where it points. Main thread; the calls touch only a small
// file and return at once.

#include "core/result.h"

namespace korvane::platform {

enum class LoginItemStatus { notRegistered, enabled, requiresApproval, notFound };

class LoginItem {
public:
    virtual ~LoginItem() = default;

    virtual LoginItemStatus status() const = 0;
    // Makes (or rewrites) the entry so that this program starts at login. Fails with a message
    // fit to log when the entry cannot be written.
    virtual Result<void> registerItem() = 0;
    // Removes the entry; nothing to remove is no failure.
    virtual Result<void> unregisterItem() = 0;
};

}  // namespace korvane::platform
