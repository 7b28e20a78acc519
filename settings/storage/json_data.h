#pragma once

// The JSON side of the settings as headers see it, without the JSON library: JsonCodec<T>, the JSON
// form of a value the settings keep as data (each value type specialises it beside its own
// declaration, its two members defined in the type's .cpp), and encodeJsonData/decodeJsonData,
// which turn such a value into the bytes stored under a user-defaults key and back: compact JSON
// text in UTF-8. Decoding never throws; malformed text, a value of the wrong kind or a missing
// field is an error value. Pure functions, safe from any thread.
//
// The two functions are defined in json_codec.h and instantiated once for every form the settings
// store (the value itself, a list or a map of it), beside the settings that store it (the settings
// group's .cpp). A file that reads or writes such a setting then includes neither
// nlohmann/json.hpp nor the codec templates, which most of the program's files would otherwise
// parse and instantiate through the settings. A form used without its instantiation fails to link.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

#include "core/result.h"
#include "platform/files/plist_value.h"

namespace korvane {

template <class T>
struct JsonCodec;

// The error every decoder of these values reports, with a message naming what was wrong.
inline Unexpected<Error> jsonDecodeError(std::string message) {
    return fail("invalid-value", std::move(message));
}

// The stored bytes of a value: its JSON form, compact, UTF-8.
template <class T>
platform::PlistData encodeJsonData(const T& value);

template <class T>
Result<T> decodeJsonData(const platform::PlistData& data);

}  // namespace korvane
