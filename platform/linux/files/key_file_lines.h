#pragma once

// The entries of a freedesktop key file (desktop entries, icon theme indexes): forEachKeyFileEntry
// calls `visit(group, key, value)` for each "key=value" line, with the group of the last "[Group]"
// line before it (empty before any, and after a "[" line that does not close), key and value
// trimmed of white space. Comments, blank lines and lines without "=" are skipped. Pure.

#include <cctype>
#include <string_view>

namespace korvane::platform {

inline std::string_view keyFileTrimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

template <typename Visit>
void forEachKeyFileEntry(std::string_view text, Visit&& visit) {
    std::string_view group;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = keyFileTrimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            group = line.back() == ']' ? line.substr(1, line.size() - 2) : std::string_view();
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        visit(group, keyFileTrimmed(line.substr(0, equals)),
              keyFileTrimmed(line.substr(equals + 1)));
    }
}

}  // namespace korvane::platform
