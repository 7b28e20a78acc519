#pragma once

// KeyEventTapSim: an in-memory KeyEventTap for tests. post() delivers an event as the desktop
// would and answers whether it was swallowed: a key-down only when the handler claims it and it
// is claimable, like a real tap that must take its keys in advance. takenByOtherApplication()
// makes a key combination unclaimable, as when another program holds it (a key claimed with any
// modifiers then leaves that combination alone), until letGoByOtherApplication(); placeKey() gives
// a stored code the key it stands for now; setMissingFromLayout() and changeKeyboard() stand for a
// change of keyboard layout. One thread.

#include <map>
#include <set>

#include "platform/input/key_event_tap.h"

namespace korvane::platform {

class KeyEventTapSim final : public KeyEventTap {
public:
    bool install(Handler handler) override;
    void remove() override;
    bool isInstalled() const override { return static_cast<bool>(handler_); }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    std::vector<UnclaimableKey> setClaimableKeys(std::vector<ClaimableKey> keys) override;
    std::optional<PlacedKey> placedKeyOf(std::int64_t keyCode) const override;
    void setKeyboardChangeHandler(std::function<void()> handler) override {
        keyboardChanged_ = std::move(handler);
    }

    // Delivers one event; true when it was swallowed. Nothing happens while the tap is absent or
    // switched off.
    bool post(const KeyEvent& event);

    // Makes the next install() fail, as when the desktop refuses a tap.
    void refuseInstall(bool refuse) { refuseInstall_ = refuse; }
    void takenByOtherApplication(ClaimableKey key) { taken_.insert(key); }
    // The other program lets go of the combination; the tap takes it at its next
    // setClaimableKeys().
    void letGoByOtherApplication(ClaimableKey key) { taken_.erase(key); }
    // Makes the keyboard give the key once stored under `keyCode` the code of `key` now.
    void placeKey(std::int64_t keyCode, PlacedKey key) { placed_[keyCode] = std::move(key); }
    // The layout has no key of these codes: setClaimableKeys() refuses them as not on it.
    void setMissingFromLayout(std::set<std::int64_t> keyCodes) { missing_ = std::move(keyCodes); }
    // The keyboard changed: the handler set with setKeyboardChangeHandler() runs.
    void changeKeyboard();

    bool isEnabled() const { return enabled_; }
    int installCount() const { return installCount_; }
    const std::set<ClaimableKey>& claimableKeys() const { return claimable_; }

private:
    Handler handler_;
    bool enabled_ = true;
    bool refuseInstall_ = false;
    int installCount_ = 0;
    std::set<ClaimableKey> claimable_;
    std::set<ClaimableKey> taken_;
    std::map<std::int64_t, PlacedKey> placed_;
    std::set<std::int64_t> missing_;
    std::function<void()> keyboardChanged_;
};

}  // namespace korvane::platform
