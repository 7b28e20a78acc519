#pragma once

// The JSON form of a defaults domain: one JSON object whose members are the domain's keys.
// Flags, integers, numbers, texts, arrays and dictionaries are plain JSON (an integer is written
// without a fraction, a number always with one, so the two kinds survive a round trip). Kinds
// JSON lacks are one-member objects with a tag:
//   {"$data": "<base64>"}                       raw bytes
//   {"$date": "2026-01-01T09:30:00.25Z"}        a date in UTC, to the nanosecond
//   {"$number": "NaN" | "Infinity" | "-Infinity"}  numbers JSON cannot write
//   {"$dictionary": {...}}                      a dictionary whose only key starts with "$",
//                                               which would otherwise read as a tag
// Texts are UTF-8; invalid sequences are written as U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/files/plist_value.h"

namespace korvane::platform {

std::string encodeDefaultsJson(const PlistDictionary& domain);

// The bytes that the member `key`: `value` adds to encodeDefaultsJson's text: members are written
// one to a line at the same depth, so a domain's text is as long as the empty domain's
// (kEncodedEmptyDefaultsSize) and its members' sizes together, whatever else it holds. The domain
// knows what its file would weigh after a change without writing it out whole.
std::size_t encodedDefaultsMemberSize(std::string_view key, const PlistValue& value);
// encodeDefaultsJson({}): "{}" and the line break.
inline constexpr std::size_t kEncodedEmptyDefaultsSize = 3;

// Fails with code "undecodable" when the text is not JSON, its top level is not an object, or a
// value has no property-list form (null, a malformed tag).
Result<PlistDictionary> decodeDefaultsJson(std::string_view text);

}  // namespace korvane::platform
