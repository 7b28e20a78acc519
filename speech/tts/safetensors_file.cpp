#include "speech/tts/safetensors_file.h"

#include <fmt/core.h>

#include <bit>
#include <cstring>
#include <optional>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "platform/ml/float16.h"
#include "speech/tts/chatterbox_error.h"

namespace korvane::speech {

// Tensor bytes are little-endian and are copied out as they lie.
static_assert(std::endian::native == std::endian::little);

namespace {

// The elements of a tensor's bytes; `bytes` holds a whole number of them.
template <class T>
std::vector<T> elementsOf(std::string_view bytes) {
    std::vector<T> values(bytes.size() / sizeof(T));
    if (!values.empty())
        std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
    return values;
}

constexpr std::size_t kLengthBytes = 8;
constexpr std::string_view kMetadataKey = "__metadata__";

Unexpected<Error> malformed(std::string message) {
    return fail(ChatterboxError::malformedAsset(std::move(message)).toError());
}

std::optional<SafetensorsFile::Entry> parseEntry(const nlohmann::json& value,
                                                 std::size_t dataSize) {
    if (!value.is_object())
        return std::nullopt;
    const auto dtype = jsonGet<std::string>(value, "dtype");
    const auto shape = jsonGet<std::vector<std::int64_t>>(value, "shape");
    const auto offsets = jsonGet<std::vector<std::int64_t>>(value, "data_offsets");
    if (!dtype || !shape || !offsets || offsets->size() != 2)
        return std::nullopt;
    for (const auto dimension : *shape) {
        if (dimension < 0)
            return std::nullopt;
    }
    const auto begin = (*offsets)[0];
    const auto end = (*offsets)[1];
    if (begin < 0 || begin > end || static_cast<std::uint64_t>(end) > dataSize)
        return std::nullopt;
    return SafetensorsFile::Entry{*dtype, *shape, static_cast<std::size_t>(begin),
                                  static_cast<std::size_t>(end)};
}

std::string alignmentMessage(const std::string& name, std::size_t count, std::size_t size) {
    return fmt::format("tensor '{}': {} bytes not {}-aligned", name, count, size);
}

}  // namespace

Result<SafetensorsFile> SafetensorsFile::open(const std::filesystem::path& file) {
    auto read = readFile(file);
    if (!read)
        return fail(read.error());
    auto data = std::make_shared<const std::string>(std::move(read).value());
    const std::string name = file.filename().string();

    if (data->size() < kLengthBytes)
        return malformed(name + ": truncated header");
    std::uint64_t headerLength = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        headerLength |= static_cast<std::uint64_t>(static_cast<unsigned char>((*data)[i]))
                        << (8 * i);
    if ((headerLength >> 63) != 0 || headerLength > data->size() - kLengthBytes)
        return malformed(name + ": bad JSON header");

    const auto header = parseJson(
        std::string_view(*data).substr(kLengthBytes, static_cast<std::size_t>(headerLength)));
    if (!header)
        return fail(header.error());
    if (!header->is_object())
        return malformed(name + ": bad JSON header");

    const std::size_t dataStart = kLengthBytes + static_cast<std::size_t>(headerLength);
    const std::size_t dataSize = data->size() - dataStart;
    std::map<std::string, Entry, std::less<>> entries;
    for (const auto& [key, value] : header->items()) {
        if (key == kMetadataKey)
            continue;
        auto entry = parseEntry(value, dataSize);
        if (!entry)
            return malformed(name + ": entry " + key);
        entries.emplace(key, std::move(*entry));
    }
    return SafetensorsFile(std::move(data), std::move(entries), dataStart);
}

Result<SafetensorsFile::Entry> SafetensorsFile::entry(const std::string& name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end())
        return malformed("missing tensor '" + name + "'");
    return found->second;
}

std::string_view SafetensorsFile::bytesOf(const Entry& entry) const {
    return std::string_view(*data_).substr(dataStart_ + entry.begin, entry.end - entry.begin);
}

Result<std::vector<float>> SafetensorsFile::floats(const std::string& name) const {
    const auto found = entry(name);
    if (!found)
        return fail(found.error());
    const auto bytes = bytesOf(*found);
    const std::size_t elementSize = found->dtype == "F32" ? 4 : 2;
    if (bytes.size() % elementSize != 0)
        return malformed(alignmentMessage(name, bytes.size(), elementSize));

    if (found->dtype == "F32") {
        return elementsOf<float>(bytes);
    }
    if (found->dtype == "F16") {
        const auto halves = elementsOf<platform::ml::Float16>(bytes);
        std::vector<float> values(halves.size());
        platform::ml::convertToFloat32(halves, values);
        return values;
    }
    return malformed(fmt::format("tensor '{}': unsupported dtype {}", name, found->dtype));
}

Result<std::vector<std::int32_t>> SafetensorsFile::int32s(const std::string& name) const {
    const auto found = entry(name);
    if (!found)
        return fail(found.error());
    if (found->dtype != "I32")
        return malformed(fmt::format("tensor '{}': expected I32, got {}", name, found->dtype));
    const auto bytes = bytesOf(*found);
    if (bytes.size() % 4 != 0)
        return malformed(alignmentMessage(name, bytes.size(), 4));
    return elementsOf<std::int32_t>(bytes);
}

Result<ChatterboxTable> SafetensorsFile::table(const std::string& name) const {
    const auto found = entry(name);
    if (!found)
        return fail(found.error());
    const auto& shape = found->shape;
    std::size_t first = 0;
    while (first < shape.size() && shape[first] == 1)
        ++first;

    std::int64_t rows = 1;
    std::int64_t cols = 1;
    if (first < shape.size()) {
        cols = shape.back();
        for (std::size_t i = first; i + 1 < shape.size(); ++i) {
            if (__builtin_mul_overflow(rows, shape[i], &rows))
                return malformed(fmt::format("tensor '{}': shape overflow", name));
        }
    }
    std::int64_t count = 0;
    if (__builtin_mul_overflow(rows, cols, &count))
        return malformed(fmt::format("tensor '{}': shape overflow", name));

    auto values = floats(name);
    if (!values)
        return fail(values.error());
    if (static_cast<std::uint64_t>(count) != values->size())
        return malformed(fmt::format("tensor '{}' shape/data mismatch", name));
    return ChatterboxTable{rows, cols, std::move(values).value()};
}

}  // namespace korvane::speech
