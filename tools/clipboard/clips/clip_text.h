#pragma once

// Small text functions the clipboard classification, the clip cards and the home widgets share.
// Pure, any thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace korvane {

// The text of an HTML fragment: line breaks for <br>, and the ends of paragraphs, divisions,
// list items and headings; every other tag removed; the five common entities decoded ("&amp;"
// last, so "&amp;lt;" stays "&lt;"). White space is kept as it is.
std::string plainTextFromHtml(std::string_view html);

// A web link's host without "www." and its path with the query ("/a?b"), the path absent when it
// is only "/". A text that is no URL with a host gives itself and no path.
std::pair<std::string, std::optional<std::string>> linkDisplayParts(std::string_view link);

// The value of an ASCII hex digit, or -1.
int hexDigitValue(char digit);

// A clip's preview: trimmed, the first 2000 characters, each tab four spaces.
std::string clipPreviewText(std::string_view text);
// The longest preview clipPreviewText gives, in characters: its 2000 characters all tabs.
inline constexpr std::size_t kLongestClipPreview = 8'000;
// A stored preview kept within what a copy gives: one longer than kLongestClipPreview characters
// (no copy made it: a damaged or hostile list holds it) becomes its first 2000 characters. Only
// its first characters are looked at, so a preview of 60 MiB costs no more than a short one.
std::string boundedClipPreview(std::string preview);

}  // namespace korvane
