#include "core/format/plural_text.h"

#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/msgfmt.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/format/format_locale.h"
#include "core/format/number_text.h"
#include "core/internal/icu_utf8.h"

namespace korvane {

namespace {

// This thread's formats, by locale and pattern: reading a pattern makes its plural rules and
// number formatter, which costs far more than formatting, and a list formats one pattern for
// each of its rows. Dropped whole when full; a view uses a few dozen.
constexpr std::size_t kMostKeptFormats = 256;

const icu::MessageFormat* formatFor(const std::string& locale, std::string_view pattern) {
    thread_local std::unordered_map<std::string, std::unique_ptr<icu::MessageFormat>> formats;
    std::string key = locale;
    key += '\0';
    key += pattern;
    if (const auto found = formats.find(key); found != formats.end())
        return found->second.get();
    if (formats.size() >= kMostKeptFormats)
        formats.clear();
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    auto format = std::make_unique<icu::MessageFormat>(internal::fromUtf8(pattern),
                                                       icu::Locale(locale.c_str()), where, status);
    if (U_FAILURE(status))
        format.reset();
    return formats.emplace(std::move(key), std::move(format)).first->second.get();
}

std::string valuesAlone(std::initializer_list<MessageValue> values, const std::string& locale) {
    std::string text;
    for (const MessageValue& value : values) {
        if (!text.empty())
            text += ' ';
        if (const auto* count = std::get_if<std::int64_t>(&value.value))
            text += formatInteger(*count, locale);
        else
            text += std::get<std::string>(value.value);
    }
    return text;
}

}  // namespace

std::string messageText(std::string_view pattern, std::initializer_list<MessageValue> values,
                        std::string_view locale) {
    const std::string where = resolvedFormatLocale(locale);
    const icu::MessageFormat* format = formatFor(where, pattern);
    if (!format)
        return valuesAlone(values, where);
    std::vector<icu::UnicodeString> names;
    std::vector<icu::Formattable> arguments;
    names.reserve(values.size());
    arguments.reserve(values.size());
    for (const MessageValue& value : values) {
        names.emplace_back(icu::UnicodeString::fromUTF8(value.name));
        if (const auto* count = std::get_if<std::int64_t>(&value.value))
            arguments.emplace_back(static_cast<int64_t>(*count));
        else
            arguments.emplace_back(internal::fromUtf8(std::get<std::string>(value.value)));
    }
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    format->format(names.data(), arguments.data(), static_cast<int32_t>(names.size()), text,
                   status);
    if (U_FAILURE(status))
        return valuesAlone(values, where);
    return internal::toUtf8(text);
}

std::string pluralText(std::string_view pattern, std::int64_t count, std::string_view locale) {
    return messageText(pattern, {{"count", count}}, locale);
}

}  // namespace korvane
