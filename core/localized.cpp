#include "core/localized.h"

#include <unicode/messagepattern.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/internal/icu_utf8.h"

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

// Whether `text` is written in ICU's message syntax (core/format/plural_text.h): it holds an
// argument that chooses among forms, "{count, plural, ...}" or "{kind, select, ...}".
bool isMessagePattern(std::string_view text) {
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        std::size_t i = open + 1;
        const auto skipSpaces = [&] {
            while (i < text.size() && text[i] == ' ')
                ++i;
        };
        skipSpaces();
        const std::size_t nameStart = i;
        while (i < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
            ++i;
        if (i == nameStart)
            continue;
        skipSpaces();
        if (i >= text.size() || text[i] != ',')
            continue;
        ++i;
        skipSpaces();
        for (std::string_view kind : {"plural", "selectordinal", "select"}) {
            if (text.compare(i, kind.size(), kind) == 0)
                return true;
        }
    }
    return false;
}

// The named values of a message and how each is used ("count" as a plural), or none when ICU
// cannot read it (an unpaired brace, a plural without its `other` form).
std::optional<std::set<std::pair<std::string, int>>> messageArguments(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    const icu::MessagePattern pattern(internal::fromUtf8(text), &where, status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::set<std::pair<std::string, int>> arguments;
    for (int32_t i = 0; i + 1 < pattern.countParts(); ++i) {
        const icu::MessagePattern::Part& part = pattern.getPart(i);
        const icu::MessagePattern::Part& name = pattern.getPart(i + 1);
        if (part.getType() == UMSGPAT_PART_TYPE_ARG_START &&
            name.getType() == UMSGPAT_PART_TYPE_ARG_NAME) {
            arguments.emplace(internal::toUtf8(pattern.getSubstring(name)),
                              static_cast<int>(part.getArgType()));
        }
    }
    return arguments;
}

// Whether a translation can stand in for `sourceText` in its format: the same {} fields, or for
// a message the same named values, used alike, in a text ICU reads.
bool sameFields(std::string_view sourceText, std::string_view translation) {
    if (isMessagePattern(sourceText)) {
        const auto wanted = messageArguments(sourceText);
        return wanted && messageArguments(translation) == wanted;
    }
    return formatFields(translation) == formatFields(sourceText);
}

}  // namespace

std::string localized(const char* context, const char* sourceText) {
    const Localizer localizer = installed.load(std::memory_order_acquire);
    if (!localizer)
        return sourceText;
    std::string text = localizer(context, sourceText);
    if (text != sourceText && !sameFields(sourceText, text))
        return sourceText;
    return text;
}

Localizer installLocalizer(Localizer localizer) {
    return installed.exchange(localizer, std::memory_order_acq_rel);
}

}  // namespace korvane
