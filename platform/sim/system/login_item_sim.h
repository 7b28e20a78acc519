#pragma once

// LoginItemSim: the login item as a test sets it: `current` is the status, `refusal` (when set)
// the error every register and unregister answers, leaving the status as it was; `calls` lists
// "register" and "unregister" in the order they came. One thread.

#include <optional>
#include <string>
#include <vector>

#include "platform/system/login_item.h"

namespace korvane::platform {

class LoginItemSim final : public LoginItem {
public:
    LoginItemStatus status() const override { return current; }
    Result<void> registerItem() override {
        calls.emplace_back("register");
        if (refusal)
            return fail(*refusal);
        current = LoginItemStatus::enabled;
        return {};
    }
    Result<void> unregisterItem() override {
        calls.emplace_back("unregister");
        if (refusal)
            return fail(*refusal);
        current = LoginItemStatus::notRegistered;
        return {};
    }

    LoginItemStatus current = LoginItemStatus::notRegistered;
    std::optional<Error> refusal;
    std::vector<std::string> calls;
};

}  // namespace korvane::platform
