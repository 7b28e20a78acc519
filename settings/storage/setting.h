#pragma once

// Setting<T>: one user setting of AppSettings: its key in the user defaults, its current value and
// the form it is stored in (setting_form.h). Reading gives the value held in memory; the store is
// read only once, when the settings load. Every assignment first announces the new value to the
// subscribers and then stores it under the key, even when it equals the old one, so that the
// store always mirrors the last assignment. The value is never clamped or altered on the way in;
// limits apply when the settings load.
//
// The store may refuse a value (one that would carry its file past what it reads back). trySet
// asks the store before it announces anything: a value it would refuse is neither announced nor
// kept, and trySet returns the store's error for the place where the user set the value to show.
// set() is trySet for values the program makes itself; the store logs a refusal.
//
// PlainSetting<T> is the same without subscribers: an assignment is stored and announced to no
// one (window geometry that changes on every drag).
//
// Main thread only, like AppSettings. A setting stores into the defaults domain it was built with,
// which must outlive it.

#include <string_view>
#include <utility>

#include "core/observable.h"
#include "platform/files/defaults_store.h"
#include "settings/storage/setting_form.h"

namespace korvane {

namespace internal {
// Whether the store would keep the form under the key (a removal always goes through).
Result<void> canStoreForm(const platform::DefaultsDomain& defaults, std::string_view key,
                          const StoredForm& form);
// Stores the form under the key, or removes the key for none (setting_form.cpp).
Result<void> writeStoredForm(platform::DefaultsDomain& defaults, std::string_view key,
                             StoredForm form);
}  // namespace internal

template <class T, class Form = SettingForm<T>>
class Setting {
public:
    using Value = T;

    Setting(platform::DefaultsDomain& defaults, std::string_view key, T initial)
        : defaults_(defaults), key_(key), value_(std::move(initial)) {}
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    const T& get() const { return value_.get(); }

    // Announces `value` to the subscribers, then stores it under the key; a value the store
    // would refuse is neither announced nor kept.
    Result<void> trySet(T value) {
        if (auto fits = canStore(value); !fits)
            return fits;
        announce(std::move(value));
        return store();
    }
    void set(T value) { (void)trySet(std::move(value)); }

    // Calls `callback` with the value of every later assignment (and once at once with `callNow`).
    [[nodiscard]] Subscription subscribe(typename Observable<T>::Callback callback,
                                         bool callNow = false) {
        return value_.subscribe(std::move(callback), callNow);
    }

    std::string_view key() const { return key_; }

protected:
    void announce(T value) { value_.assign(std::move(value)); }
    // The value as it is after the announcement: a subscriber may have assigned another.
    Result<void> store() const {
        return internal::writeStoredForm(defaults_, key_, Form::encode(get()));
    }
    Result<void> canStore(const T& value) const {
        return internal::canStoreForm(defaults_, key_, Form::encode(value));
    }

private:
    platform::DefaultsDomain& defaults_;
    std::string_view key_;
    Observable<T> value_;
};

template <class T, class Form = SettingForm<T>>
class PlainSetting {
public:
    using Value = T;

    PlainSetting(platform::DefaultsDomain& defaults, std::string_view key, T initial)
        : defaults_(defaults), key_(key), value_(std::move(initial)) {}
    PlainSetting(const PlainSetting&) = delete;
    PlainSetting& operator=(const PlainSetting&) = delete;

    const T& get() const { return value_; }

    // Stores `value` under the key; nobody is told. A value the store refuses is not kept.
    Result<void> trySet(T value) {
        if (auto stored = internal::writeStoredForm(defaults_, key_, Form::encode(value)); !stored)
            return stored;
        value_ = std::move(value);
        return {};
    }
    void set(T value) { (void)trySet(std::move(value)); }

    std::string_view key() const { return key_; }

private:
    platform::DefaultsDomain& defaults_;
    std::string_view key_;
    T value_;
};

template <class T>
using JsonSetting = Setting<T, JsonForm<T>>;

// Shortcut settings by storage class (shortcut_storage.h).
using RequiredShortcutSetting = Setting<Shortcut, RequiredShortcutForm>;
using OptionalShortcutSetting =
    Setting<std::optional<Shortcut>,
            OptionalShortcutForm<ShortcutStorageClass::optionalWithoutDefault>>;
using DefaultedShortcutSetting =
    Setting<std::optional<Shortcut>,
            OptionalShortcutForm<ShortcutStorageClass::optionalWithDefault>>;

}  // namespace korvane
