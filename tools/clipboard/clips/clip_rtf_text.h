#pragma once

// The text of an RTF document, for pasting a rich copy as plain text: paragraphs and line breaks
// as line feeds, tabs, the \uN and \'hh escapes (Windows-1252 for the latter), without the font,
// colour and style tables, pictures and other destinations. One pass without recursion, so a
// document nested thousands of groups deep costs no more than its length. None when the bytes are
// no RTF document. Pure, any thread.

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

std::optional<std::string> plainTextFromRtf(std::string_view rtf);

}  // namespace korvane
