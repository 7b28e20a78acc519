#pragma once

// ASCII text helpers for the machine-readable texts the project handles: URL schemes, header
// values, file extensions, settings keys. Only the 26 ASCII letters change case and only ASCII
// white space is trimmed; other bytes, UTF-8 sequences included, pass unchanged. For text a person
// wrote, use unicode_text.h. Pure functions, safe from any thread.

#include <string>
#include <string_view>

namespace korvane {

// The ASCII white-space characters: space, tab, line feed, carriage return, vertical tab and
// form feed.
inline constexpr std::string_view kAsciiWhitespace = " \t\n\r\v\f";

// `text` with A-Z turned into a-z.
std::string asciiLowercased(std::string_view text);

// `text` without the `characters` (ASCII white space unless given) at either end.
std::string_view trimmedAscii(std::string_view text,
                              std::string_view characters = kAsciiWhitespace);

// True when `text` holds nothing but ASCII white space (also for "").
bool isAsciiBlank(std::string_view text);

// True when `url` begins with `scheme` (given in lower case) followed by "://", whatever the case
// of the URL's scheme.
bool hasUrlScheme(std::string_view url, std::string_view scheme);

}  // namespace korvane
