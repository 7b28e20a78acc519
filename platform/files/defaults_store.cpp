#include "platform/files/defaults_store.h"

#include <fmt/core.h>

#include "core/format/byte_count_format.h"
#include "core/localized.h"

namespace korvane::platform {
namespace {

template <class T>
std::optional<T> typed(const DefaultsReader& reader, std::string_view key) {
    const auto value = reader.get(key);
    if (!value)
        return std::nullopt;
    if (const T* typedValue = value->as<T>())
        return *typedValue;
    return std::nullopt;
}

}  // namespace

std::optional<bool> DefaultsReader::boolFor(std::string_view key) const {
    return typed<bool>(*this, key);
}

std::optional<std::int64_t> DefaultsReader::integerFor(std::string_view key) const {
    return typed<std::int64_t>(*this, key);
}

std::optional<double> DefaultsReader::numberFor(std::string_view key) const {
    const auto value = get(key);
    if (!value)
        return std::nullopt;
    if (const auto* number = value->as<double>())
        return *number;
    if (const auto* integer = value->as<std::int64_t>())
        return static_cast<double>(*integer);
    return std::nullopt;
}

std::optional<std::string> DefaultsReader::textFor(std::string_view key) const {
    return typed<std::string>(*this, key);
}

std::optional<PlistData> DefaultsReader::dataFor(std::string_view key) const {
    return typed<PlistData>(*this, key);
}

std::optional<PlistDate> DefaultsReader::dateFor(std::string_view key) const {
    return typed<PlistDate>(*this, key);
}

std::optional<PlistArray> DefaultsReader::arrayFor(std::string_view key) const {
    return typed<PlistArray>(*this, key);
}

std::optional<PlistDictionary> DefaultsReader::dictionaryFor(std::string_view key) const {
    return typed<PlistDictionary>(*this, key);
}

void DefaultsDomain::set(std::string_view key, PlistValue value) {
    (void)trySet(key, std::move(value));
}

Error defaultsTooLargeError(std::size_t sizeLimit) {
    return Error{
        "too-large",
        fmt::format(fmt::runtime(localized("DefaultsStore",
                                           "This is too large to save: all settings together can "
                                           "take at most {}. Nothing was changed.")),
                    formatFileSize(static_cast<std::int64_t>(sizeLimit)))};
}

}  // namespace korvane::platform
