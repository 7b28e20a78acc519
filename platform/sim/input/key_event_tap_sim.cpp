#include "platform/sim/input/key_event_tap_sim.h"

#include <utility>

#include "platform/input/key_codes.h"

namespace korvane::platform {

bool KeyEventTapSim::install(Handler handler) {
    if (refuseInstall_)
        return false;
    handler_ = std::move(handler);
    enabled_ = true;
    ++installCount_;
    return true;
}

void KeyEventTapSim::remove() {
    handler_ = nullptr;
}

std::optional<PlacedKey> KeyEventTapSim::placedKeyOf(std::int64_t keyCode) const {
    if (const auto placed = placed_.find(keyCode); placed != placed_.end())
        return placed->second;
    return std::nullopt;
}

std::vector<UnclaimableKey> KeyEventTapSim::setClaimableKeys(std::vector<ClaimableKey> keys) {
    claimable_.clear();
    std::vector<UnclaimableKey> refused;
    for (const auto& key : keys) {
        // A key with any modifiers is refused only when another application holds it alone.
        if (missing_.contains(key.keyCode))
            refused.push_back({key, "this keyboard layout has no such key",
                               UnclaimableReason::notOnThisLayout});
        else if (taken_.contains(key) || (!key.flags && taken_.contains({key.keyCode, 0})))
            refused.push_back(
                {key, "held by another application", UnclaimableReason::heldByAnotherApplication});
        else
            claimable_.insert(key);
    }
    return refused;
}

void KeyEventTapSim::changeKeyboard() {
    if (auto changed = keyboardChanged_)
        changed();
}

bool KeyEventTapSim::post(const KeyEvent& event) {
    if (!handler_ || !enabled_)
        return false;
    const bool claimed = handler_(event);
    if (event.type != KeyEventType::keyDown)
        return claimed;
    const auto modifiers = event.flags & modifier_flag::all;
    return claimed && (claimable_.contains({event.keyCode, modifiers}) ||
                       (claimable_.contains({event.keyCode, std::nullopt}) &&
                        !taken_.contains({event.keyCode, modifiers})));
}

}  // namespace korvane::platform
