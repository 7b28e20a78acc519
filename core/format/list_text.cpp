#include "core/format/list_text.h"

#include <unicode/listformatter.h>
#include <unicode/locid.h>

#include <memory>

#include "core/format/format_locale.h"

namespace korvane {

namespace {

std::string joinedList(const std::vector<std::string>& items, std::string_view locale,
                       UListFormatterType type, ListWidth width) {
    if (items.empty())
        return {};
    if (items.size() == 1)
        return items.front();
    std::vector<icu::UnicodeString> texts;
    texts.reserve(items.size());
    for (const auto& item : items)
        texts.push_back(icu::UnicodeString::fromUTF8(item));

    UErrorCode status = U_ZERO_ERROR;
    const std::string localeName = resolvedFormatLocale(locale);
    std::unique_ptr<icu::ListFormatter> formatter(icu::ListFormatter::createInstance(
        icu::Locale(localeName.c_str()), type,
        width == ListWidth::narrow ? ULISTFMT_WIDTH_NARROW : ULISTFMT_WIDTH_WIDE, status));
    icu::UnicodeString joined;
    if (formatter && U_SUCCESS(status))
        formatter->format(texts.data(), static_cast<int32_t>(texts.size()), joined, status);
    if (!formatter || U_FAILURE(status)) {
        std::string plain;
        for (const auto& item : items)
            plain += (plain.empty() ? "" : ", ") + item;
        return plain;
    }
    std::string out;
    joined.toUTF8String(out);
    return out;
}

}  // namespace

std::string conjunctionList(const std::vector<std::string>& items, std::string_view locale,
                            ListWidth width) {
    return joinedList(items, locale, ULISTFMT_TYPE_AND, width);
}

std::string disjunctionList(const std::vector<std::string>& items, std::string_view locale) {
    return joinedList(items, locale, ULISTFMT_TYPE_OR, ListWidth::wide);
}

}  // namespace korvane
