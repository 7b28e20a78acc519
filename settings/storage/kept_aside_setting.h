#pragma once

// KeptAsideSetting<T>: a JSON setting whose stored value the settings could read only in part (a
// list with entries that do not decode) or not at all. It starts from what could be read and holds
// on to the value as it was found; before its first write it copies that value, unchanged, to a
// side key of the same defaults domain: the setting's key and ".unreadable", or ".unreadable.2",
// ".unreadable.3" and so on when that key is taken, so that no earlier copy is replaced. Writing
// the setting therefore never destroys what the program could not read. A setting read whole
// keeps nothing aside and behaves as a JsonSetting.
//
// Main thread only, like every setting; the domain must outlive it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files/defaults_store.h"
#include "settings/storage/setting.h"

namespace korvane {

namespace internal {
// Copies `unread`, when there is one, to the first free side key of `key` and empties it
// (kept_aside_setting.cpp: compiled once, not for every kept-aside type).
void keepUnreadValueAside(platform::DefaultsDomain& defaults, std::string_view key,
                          std::optional<platform::PlistValue>& unread);
}  // namespace internal

template <class T>
class KeptAsideSetting : public JsonSetting<T> {
public:
    KeptAsideSetting(platform::DefaultsDomain& defaults, std::string_view key, T initial,
                     std::optional<platform::PlistValue> unread)
        : JsonSetting<T>(defaults, key, std::move(initial)),
          defaults_(defaults),
          unread_(std::move(unread)) {}

    // Keeps the unread stored value aside (once), then announces and stores `value`.
    void set(T value) {
        keepAside();
        JsonSetting<T>::set(std::move(value));
    }

    // Whether a stored value is still waiting to be kept aside before the next write.
    bool holdsUnreadValue() const { return unread_.has_value(); }

protected:
    void keepAside() { internal::keepUnreadValueAside(defaults_, this->key(), unread_); }

private:
    platform::DefaultsDomain& defaults_;
    std::optional<platform::PlistValue> unread_;
};

}  // namespace korvane
