#include "core/localized.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string_view>
#include <vector>

namespace korvane {

namespace {

std::atomic<Localizer> installed{nullptr};

// The {...} fields of a format text, sorted; "{{" and "}}" are literal braces. None when the
// braces do not pair up.
std::optional<std::vector<std::string_view>> formatFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
            ++i;
        } else if (text[i] == '{') {
            const auto end = text.find_first_of("{}", i + 1);
            if (end == std::string_view::npos || text[end] != '}')
                return std::nullopt;
            fields.push_back(text.substr(i, end - i + 1));
            i = end;
        } else if (text[i] == '}') {
            return std::nullopt;
        }
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}

}  // namespace

std::string localized(const char* context, const char* sourceText) {
    const Localizer localizer = installed.load(std::memory_order_acquire);
    if (!localizer)
        return sourceText;
    std::string text = localizer(context, sourceText);
    if (formatFields(text) != formatFields(sourceText))
        return sourceText;
    return text;
}

Localizer installLocalizer(Localizer localizer) {
    return installed.exchange(localizer, std::memory_order_acq_rel);
}

}  // namespace korvane
