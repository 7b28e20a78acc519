#include "settings/attendee_list.h"

#include "core/unicode_text.h"

namespace korvane {

std::vector<std::string> parseAttendeeList(std::string_view text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        auto name = trimmedWhitespace(text.substr(start, comma - start));
        if (!name.empty())
            names.push_back(std::move(name));
        start = comma + 1;
    }
    return names;
}

std::string formatAttendeeList(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        const auto trimmed = trimmedWhitespace(name);
        if (trimmed.empty())
            continue;
        if (!text.empty())
            text += ", ";
        text += trimmed;
    }
    return text;
}

}  // namespace korvane
