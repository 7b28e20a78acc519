#include "core/text/ascii_text.h"

#include <algorithm>

namespace korvane {
namespace {

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string asciiLowercased(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), asciiLower);
    return lowered;
}

std::string_view trimmedAscii(std::string_view text, std::string_view characters) {
    const auto start = text.find_first_not_of(characters);
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(characters) - start + 1);
}

bool isAsciiBlank(std::string_view text) {
    return text.find_first_not_of(kAsciiWhitespace) == std::string_view::npos;
}

bool hasUrlScheme(std::string_view url, std::string_view scheme) {
    if (url.size() < scheme.size() + 3 || url.substr(scheme.size(), 3) != "://")
        return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char expected, char actual) { return expected == asciiLower(actual); });
}

}  // namespace korvane
