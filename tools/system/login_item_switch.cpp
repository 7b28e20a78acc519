#include "tools/system/login_item_switch.h"

#include "core/logger.h"

namespace korvane {

using platform::LoginItemStatus;

LoginItemAction loginItemAction(LoginItemStatus status, bool wanted) {
    switch (status) {
        case LoginItemStatus::enabled:
        case LoginItemStatus::requiresApproval:
            return wanted ? LoginItemAction::none : LoginItemAction::unregisterItem;
        case LoginItemStatus::notRegistered:
        case LoginItemStatus::notFound:
            return wanted ? LoginItemAction::registerItem : LoginItemAction::none;
    }
    return LoginItemAction::none;
}

void setLoginItemEnabled(platform::LoginItem& item, bool wanted) {
    Result<void> done;
    switch (loginItemAction(item.status(), wanted)) {
        case LoginItemAction::none:
            return;
        case LoginItemAction::registerItem:
            done = item.registerItem();
            break;
        case LoginItemAction::unregisterItem:
            done = item.unregisterItem();
            break;
    }
    if (!done)
        Logger("app.korvane", "LoginItem")
            .error("Failed to update login item: {}", privateValue(done.error().message));
}

}  // namespace korvane
