#include "core/format/icu_date_formats.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "core/format/format_locale.h"

namespace korvane {
namespace {

constexpr std::size_t kKept = 48;

icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

template <class Key, class Value, class Make>
Value* kept(std::map<Key, std::unique_ptr<Value>>& cache, Key key, const Make& make) {
    if (const auto found = cache.find(key); found != cache.end())
        return found->second.get();
    if (cache.size() >= kKept)
        cache.clear();
    std::unique_ptr<Value> made = make();
    if (!made)
        return nullptr;
    return cache.emplace(std::move(key), std::move(made)).first->second.get();
}

}  // namespace

icu::DateFormat* cachedDateTimeFormat(icu::DateFormat::EStyle dateStyle,
                                      icu::DateFormat::EStyle timeStyle, std::string_view locale) {
    using Key = std::tuple<int, int, std::string>;
    thread_local std::map<Key, std::unique_ptr<icu::DateFormat>> formats;
    // Kept by the resolved name, so a change of the default locale makes new ones.
    std::string name = resolvedFormatLocale(locale);
    const icu::Locale icuLocale(name.c_str());
    return kept(formats, Key{dateStyle, timeStyle, std::move(name)}, [&] {
        return std::unique_ptr<icu::DateFormat>(
            icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle, icuLocale));
    });
}

icu::DateFormat* cachedSkeletonFormat(std::string_view skeleton, std::string_view locale) {
    using Key = std::pair<std::string, std::string>;
    thread_local std::map<Key, std::unique_ptr<icu::DateFormat>> formats;
    std::string name = resolvedFormatLocale(locale);
    const icu::Locale icuLocale(name.c_str());
    return kept(formats, Key{std::string(skeleton), std::move(name)}, [&] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateFormat> format(
            icu::DateFormat::createInstanceForSkeleton(unicode(skeleton), icuLocale, status));
        return U_FAILURE(status) ? nullptr : std::move(format);
    });
}

const icu::TimeZone& cachedTimeZone(std::string_view id) {
    if (id.empty()) {
        thread_local std::unique_ptr<icu::TimeZone> system;
        system.reset(icu::TimeZone::createDefault());
        return *system;
    }
    thread_local std::map<std::string, std::unique_ptr<icu::TimeZone>> zones;
    return *kept(zones, std::string(id), [&] {
        return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(unicode(id)));
    });
}

}  // namespace korvane
