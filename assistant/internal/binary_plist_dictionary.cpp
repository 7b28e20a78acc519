#include "assistant/internal/binary_plist_dictionary.h"

#include <bit>
#include <cstring>
#include <vector>

#include "core/text/utf8_sequence.h"

namespace korvane::internal {

namespace {

constexpr std::string_view kMagic = "bplist00";
constexpr std::size_t kTrailerBytes = 32;

enum PlistMarker : unsigned {
    kInteger = 0x1,
    kReal = 0x2,
    kData = 0x4,
    kAsciiText = 0x5,
    kUtf16Text = 0x6,
    kDictionary = 0xD,
};

// A big-endian unsigned integer of `width` bytes (1 to 8) at `at`; none past `end`.
std::optional<std::uint64_t> plistUnsigned(std::string_view bytes, std::size_t at,
                                           std::size_t width, std::size_t end) {
    if (width == 0 || width > 8 || at > end || end - at < width)
        return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// An object's header: its kind, and where its content begins and how many units it holds (bytes
// of data or text, UTF-16 units, entries of a dictionary).
struct PlistObject {
    unsigned kind = 0;
    unsigned info = 0;
    std::size_t content = 0;
    std::uint64_t count = 0;
};

std::optional<PlistObject> plistObject(std::string_view bytes, std::size_t at, std::size_t end) {
    if (at < kMagic.size() || at >= end)
        return std::nullopt;
    const auto marker = static_cast<unsigned>(static_cast<unsigned char>(bytes[at]));
    PlistObject object{marker >> 4u, marker & 0xFu, at + 1, marker & 0xFu};
    const bool counted = object.kind == kData || object.kind == kAsciiText ||
                         object.kind == kUtf16Text || object.kind == kDictionary;
    if (counted && object.info == 0xF) {
        // The count is an integer object of its own: 0x1n and 2^n bytes.
        if (object.content >= end)
            return std::nullopt;
        const auto countMarker = static_cast<unsigned>(static_cast<unsigned char>(bytes[object.content]));
        if (countMarker >> 4u != kInteger || (countMarker & 0xFu) > 3)
            return std::nullopt;
        const std::size_t width = std::size_t{1} << (countMarker & 0xFu);
        const auto count = plistUnsigned(bytes, object.content + 1, width, end);
        if (!count)
            return std::nullopt;
        object.count = *count;
        object.content += 1 + width;
    }
    return object;
}

// The text of a string object; none when it does not fit its bytes, is not ASCII or whole
// UTF-16, or holds a NUL.
std::optional<std::string> plistText(std::string_view bytes, const PlistObject& object,
                                     std::size_t end) {
    if (object.kind == kAsciiText) {
        if (object.count > end - object.content)
            return std::nullopt;
        std::string text(bytes.substr(object.content, object.count));
        for (const char c : text)
            if (c == '\0' || static_cast<unsigned char>(c) >= 0x80)
                return std::nullopt;
        return text;
    }
    if (object.kind != kUtf16Text || object.count > (end - object.content) / 2)
        return std::nullopt;
    std::string text;
    for (std::uint64_t i = 0; i < object.count; ++i) {
        const auto unit = static_cast<char32_t>(*plistUnsigned(bytes, object.content + 2 * i, 2, end));
        char32_t character = unit;
        if (unit >= 0xD800 && unit < 0xDC00) {
            if (++i >= object.count)
                return std::nullopt;
            const auto low =
                static_cast<char32_t>(*plistUnsigned(bytes, object.content + 2 * i, 2, end));
            if (low < 0xDC00 || low >= 0xE000)
                return std::nullopt;
            character = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        } else if ((unit >= 0xDC00 && unit < 0xE000) || unit == 0) {
            return std::nullopt;
        }
        appendUtf8(text, character);
    }
    return text;
}

}  // namespace

std::optional<BinaryPlistDictionary> BinaryPlistDictionary::read(std::string_view bytes) {
    if (bytes.size() < kMagic.size() + kTrailerBytes || !bytes.starts_with(kMagic))
        return std::nullopt;
    const std::size_t trailer = bytes.size() - kTrailerBytes;
    const auto offsetWidth = static_cast<unsigned char>(bytes[trailer + 6]);
    const auto referenceWidth = static_cast<unsigned char>(bytes[trailer + 7]);
    const auto objectCount = plistUnsigned(bytes, trailer + 8, 8, bytes.size());
    const auto topObject = plistUnsigned(bytes, trailer + 16, 8, bytes.size());
    const auto tableStart = plistUnsigned(bytes, trailer + 24, 8, bytes.size());
    if (offsetWidth < 1 || offsetWidth > 8 || referenceWidth < 1 || referenceWidth > 8 ||
        *objectCount == 0 || *topObject >= *objectCount || *tableStart < kMagic.size() ||
        *tableStart > trailer || *objectCount > (trailer - *tableStart) / offsetWidth)
        return std::nullopt;

    BinaryPlistDictionary dictionary;
    dictionary.bytes_ = bytes;
    dictionary.objectsEnd_ = static_cast<std::size_t>(*tableStart);
    const std::size_t end = dictionary.objectsEnd_;
    // Where object `reference` begins; none for a reference or an offset out of bounds.
    const auto objectAt = [&](std::uint64_t reference) -> std::optional<std::size_t> {
        if (reference >= *objectCount)
            return std::nullopt;
        const auto offset =
            plistUnsigned(bytes, end + reference * offsetWidth, offsetWidth, trailer);
        if (!offset || *offset < kMagic.size() || *offset >= end)
            return std::nullopt;
        return static_cast<std::size_t>(*offset);
    };
    const auto top = objectAt(*topObject);
    const auto root = top ? plistObject(bytes, *top, end) : std::nullopt;
    if (!root || root->kind != kDictionary || root->count > (end - root->content) / referenceWidth / 2)
        return std::nullopt;
    for (std::uint64_t i = 0; i < root->count; ++i) {
        const auto keyReference =
            plistUnsigned(bytes, root->content + i * referenceWidth, referenceWidth, end);
        const auto valueReference = plistUnsigned(
            bytes, root->content + (root->count + i) * referenceWidth, referenceWidth, end);
        const auto keyAt = keyReference ? objectAt(*keyReference) : std::nullopt;
        const auto valueAt = valueReference ? objectAt(*valueReference) : std::nullopt;
        const auto keyObject = keyAt ? plistObject(bytes, *keyAt, end) : std::nullopt;
        const auto key = keyObject ? plistText(bytes, *keyObject, end) : std::nullopt;
        if (!key || !valueAt || !dictionary.values_.emplace(*key, *valueAt).second)
            return std::nullopt;
    }
    return dictionary;
}

std::optional<double> BinaryPlistDictionary::number(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    const auto object = plistObject(bytes_, found->second, objectsEnd_);
    if (!object)
        return std::nullopt;
    if (object->kind == kInteger && object->info <= 4) {
        // 1, 2, 4 and 8 bytes; of 16 (an unsigned value past the signed ones) the low 8 count.
        const std::size_t width = std::size_t{1} << object->info;
        const std::size_t skip = width == 16 ? 8 : 0;
        const auto value =
            plistUnsigned(bytes_, object->content + skip, width - skip, objectsEnd_);
        if (!value)
            return std::nullopt;
        if (width == 8)
            return static_cast<double>(static_cast<std::int64_t>(*value));
        return static_cast<double>(*value);
    }
    if (object->kind == kReal && (object->info == 2 || object->info == 3)) {
        const std::size_t width = std::size_t{1} << object->info;
        const auto value = plistUnsigned(bytes_, object->content, width, objectsEnd_);
        if (!value)
            return std::nullopt;
        if (width == 4)
            return static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(*value)));
        return std::bit_cast<double>(*value);
    }
    return std::nullopt;
}

std::optional<std::string> BinaryPlistDictionary::data(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    const auto object = plistObject(bytes_, found->second, objectsEnd_);
    if (!object || object->kind != kData || object->count > objectsEnd_ - object->content)
        return std::nullopt;
    return std::string(bytes_.substr(object->content, object->count));
}

std::optional<std::string> BinaryPlistDictionary::text(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    const auto object = plistObject(bytes_, found->second, objectsEnd_);
    return object ? plistText(bytes_, *object, objectsEnd_) : std::nullopt;
}

}  // namespace korvane::internal
