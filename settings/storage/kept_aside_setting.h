#pragma once

// KeptAsideSetting<T>: a JSON setting whose stored value the settings could read only in part (a
// list with entries that do not decode) or not at all. It starts from what could be read and holds
// on to the value as it was found; before its first write it copies that value, unchanged, to a
// side key of the same defaults domain: the setting's key and ".unreadable", or ".unreadable.2",
// ".unreadable.3" and so on when that key is taken, so that no earlier copy is replaced. Writing
// the setting therefore never destroys what the program could not read: when the store refuses
// the copy (it would carry the file past what it reads back), the setting is not written either.
// A setting read whole keeps nothing aside and behaves as a JsonSetting.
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
// Copies `unread`, when there is one, to the first free side key of `key` and empties it; a copy
// the store refuses leaves it as it was (kept_aside_setting.cpp: compiled once, not for every
// kept-aside type).
Result<void> keepUnreadValueAside(platform::DefaultsDomain& defaults, std::string_view key,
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
    Result<void> trySet(T value) {
        if (auto kept = keepAside(); !kept)
            return kept;
        return JsonSetting<T>::trySet(std::move(value));
    }
    void set(T value) { (void)trySet(std::move(value)); }

    // Whether a stored value is still waiting to be kept aside before the next write.
    bool holdsUnreadValue() const { return unread_.has_value(); }

protected:
    Result<void> keepAside() {
        return internal::keepUnreadValueAside(defaults_, this->key(), unread_);
    }

private:
    platform::DefaultsDomain& defaults_;
    std::optional<platform::PlistValue> unread_;
};

}  // namespace korvane
