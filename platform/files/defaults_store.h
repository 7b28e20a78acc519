#pragma once

// The user-defaults store: named domains of property-list values. The program reads and writes
// its own domain (`standard()`); other programs' domains (for example the system screenshot
// tool's preferences) are read only.
//
// Threads: reading (get, keys, snapshot and the typed getters) is safe from any thread. Writing
// (set, remove, flush) belongs to the main queue, the thread of the scheduler the store was built
// with.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "platform/files/plist_value.h"

namespace korvane::platform {

// The read side of a domain.
class DefaultsReader {
public:
    virtual ~DefaultsReader() = default;

    virtual const std::string& name() const = 0;
    virtual std::optional<PlistValue> get(std::string_view key) const = 0;
    // Every stored key, sorted.
    virtual std::vector<std::string> keys() const = 0;
    // The whole domain as one dictionary.
    virtual PlistDictionary snapshot() const = 0;

    // Typed getters. They are lenient: a missing key or a value of another kind gives nullopt,
    // never an error. numberFor also reads an integer, since a number written by hand as "2" is
    // the number 2.0; integerFor does not read a number, which could lose its fraction.
    std::optional<bool> boolFor(std::string_view key) const;
    std::optional<std::int64_t> integerFor(std::string_view key) const;
    std::optional<double> numberFor(std::string_view key) const;
    std::optional<std::string> textFor(std::string_view key) const;
    std::optional<PlistData> dataFor(std::string_view key) const;
    std::optional<PlistDate> dateFor(std::string_view key) const;
    std::optional<PlistArray> arrayFor(std::string_view key) const;
    std::optional<PlistDictionary> dictionaryFor(std::string_view key) const;
};

// A domain the program may change. Changes are kept in memory at once and saved soon after in
// the background; flush() saves them now and waits.
class DefaultsDomain : public DefaultsReader {
public:
    // Keeps `value` under `key`. What the domain saves it reads back: a value that would carry its
    // file past the size it reads is refused with defaultsTooLargeError, and the domain (and so
    // its file) keeps what it had. Callers where a user set the value show the error's message.
    virtual Result<void> trySet(std::string_view key, PlistValue value) = 0;
    // What trySet would answer for `value` under `key`, changing nothing: a caller that must tell
    // others of a change before it stores it asks first.
    virtual Result<void> canSet(std::string_view key, const PlistValue& value) const = 0;
    // trySet for values the program makes itself, with no one to tell of a refusal (the domain
    // logs it).
    void set(std::string_view key, PlistValue value);
    virtual void remove(std::string_view key) = 0;
    // Writes pending changes now, blocking. Succeeds at once when nothing is pending.
    virtual Result<void> flush() = 0;
};

class DefaultsStore {
public:
    virtual ~DefaultsStore() = default;

    // The program's own domain ("app.korvane.Korvane" in the program). Lives as long as the store.
    virtual DefaultsDomain& standard() = 0;
    // Another program's domain, read now, never written. Absent, unreadable or wrongly named
    // domains are empty.
    virtual std::shared_ptr<const DefaultsReader> foreignDomain(std::string_view name) = 0;
};

// The refusal of a value that would carry a domain's file past `sizeLimit` bytes: the code
// "too-large" and a message for the place where the user set it.
Error defaultsTooLargeError(std::size_t sizeLimit);

// The name of the program's own domain.
inline constexpr std::string_view kStandardDefaultsDomain = "app.korvane.Korvane";

}  // namespace korvane::platform
