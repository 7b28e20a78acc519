#include "platform/files/defaults_store.h"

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

}  // namespace korvane::platform
