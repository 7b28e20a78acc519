#pragma once

// setLoginItemEnabled: starts or stops starting the program at login, as the user wishes. It
// reads the login item's status and registers or unregisters only when that changes something:
// an item that is on, or waiting for the user's approval, is never registered again, and one
// that is off is never unregistered. A refusal is logged ("LoginItem") and not passed on: the
// caller reads the status again to learn the outcome. Main thread.

#include "platform/system/login_item.h"

namespace korvane {

// What the wish asks of the login item in each status.
enum class LoginItemAction { none, registerItem, unregisterItem };

LoginItemAction loginItemAction(platform::LoginItemStatus status, bool wanted);

void setLoginItemEnabled(platform::LoginItem& item, bool wanted);

}  // namespace korvane
