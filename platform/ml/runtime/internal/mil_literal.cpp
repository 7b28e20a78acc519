#include "platform/ml/runtime/internal/mil_literal.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace korvane::platform::ml::runtime::internal {

namespace {

Unexpected<Error> badValue(const MilToken& token, std::string_view sourceName, DType type) {
    return fail(
        milSyntaxError(sourceName, token.line, token.column,
                       fmt::format("'{}' is not a value of type {}", token.text, dtypeName(type))));
}

std::optional<double> readFloat(const MilToken& token) {
    if (token.kind == MilTokenKind::identifier) {
        if (token.text == "inf" || token.text == "infinity" || token.text == "INF" ||
            token.text == "Infinity")
            return std::numeric_limits<double>::infinity();
        if (token.text == "nan" || token.text == "NAN" || token.text == "NaN")
            return std::numeric_limits<double>::quiet_NaN();
        return std::nullopt;
    }
    if (token.kind != MilTokenKind::integer && token.kind != MilTokenKind::floating)
        return std::nullopt;
    // strtod reads decimal and C99 hexadecimal forms, inf and nan, in the "C" locale the program
    // keeps for numbers.
    const char* begin = token.text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end != begin + token.text.size())
        return std::nullopt;
    return value;
}

// Whole numbers: decimal or 0x hexadecimal, optionally signed. The magnitude is exact; the
// returned long double (64-bit mantissa) holds every int64 and uint64 for the range checks.
std::optional<long double> readWhole(const MilToken& token, bool& negative,
                                     std::uint64_t& magnitude) {
    if (token.kind != MilTokenKind::integer)
        return std::nullopt;
    std::string_view text = token.text;
    negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return negative ? -static_cast<long double>(magnitude) : static_cast<long double>(magnitude);
}

struct Range {
    long double low;
    long double high;
};

Range rangeOf(DType type) {
    switch (type) {
        case DType::Int8:
            return {-128, 127};
        case DType::UInt8:
            return {0, 255};
        case DType::Int16:
            return {-32768, 32767};
        case DType::UInt16:
            return {0, 65535};
        case DType::Int32:
            return {-2147483648.0L, 2147483647.0L};
        case DType::UInt32:
            return {0, 4294967295.0L};
        case DType::Int64:
            return {-9223372036854775808.0L, 9223372036854775807.0L};
        case DType::UInt64:
            return {0, 18446744073709551615.0L};
        case DType::Int4:
            return {-8, 7};
        case DType::UInt1:
            return {0, 1};
        case DType::UInt2:
            return {0, 3};
        case DType::UInt3:
            return {0, 7};
        case DType::UInt4:
            return {0, 15};
        case DType::UInt6:
            return {0, 63};
        default:
            return {0, 0};
    }
}

template <class T>
void store(std::span<std::byte> bytes, std::int64_t index, T value) {
    std::memcpy(bytes.data() + static_cast<std::size_t>(index) * sizeof(T), &value, sizeof(T));
}

std::uint16_t bfloat16Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    if (std::isnan(value))
        return static_cast<std::uint16_t>((bits >> 16) | 0x40);
    // Round to nearest, ties to even, on the dropped lower half.
    const std::uint32_t rounding = 0x7FFF + ((bits >> 16) & 1);
    return static_cast<std::uint16_t>((bits + rounding) >> 16);
}

}  // namespace

Result<Tensor> tensorFromTokens(DType type, const Shape& shape,
                                std::span<const MilToken* const> tokens,
                                std::string_view sourceName) {
    if (type == DType::String) {
        std::vector<std::string> values;
        values.reserve(tokens.size());
        for (const MilToken* token : tokens) {
            if (token->kind != MilTokenKind::string)
                return badValue(*token, sourceName, type);
            values.push_back(token->text);
        }
        return Tensor::fromStrings(shape, std::move(values));
    }
    auto made = Tensor::zeros(type, shape);
    if (!made)
        return fail(made.error());
    Tensor tensor = std::move(*made);
    if (static_cast<std::size_t>(tensor.count()) != tokens.size()) {
        const MilToken& at = tokens.empty() ? MilToken{} : *tokens.front();
        return fail(milSyntaxError(sourceName, at.line, at.column,
                                   fmt::format("{} values given for a tensor of {} elements",
                                               tokens.size(), tensor.count())));
    }
    std::span<std::byte> bytes = tensor.mutableBytes();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const MilToken& token = *tokens[i];
        const auto index = static_cast<std::int64_t>(i);
        if (isFloat(type)) {
            const auto value = readFloat(token);
            if (!value)
                return badValue(token, sourceName, type);
            switch (type) {
                case DType::Float16:
                    store(bytes, index, Float16::fromFloat(static_cast<float>(*value)));
                    break;
                case DType::BFloat16:
                    store(bytes, index, bfloat16Bits(static_cast<float>(*value)));
                    break;
                case DType::Float32:
                    store(bytes, index, static_cast<float>(*value));
                    break;
                default:
                    store(bytes, index, *value);
                    break;
            }
            continue;
        }
        if (type == DType::Bool) {
            std::uint8_t value = 0;
            if (token.isIdentifier("true") ||
                (token.kind == MilTokenKind::integer && token.text == "1")) {
                value = 1;
            } else if (!token.isIdentifier("false") &&
                       !(token.kind == MilTokenKind::integer && token.text == "0")) {
                return badValue(token, sourceName, type);
            }
            store(bytes, index, value);
            continue;
        }
        bool negative = false;
        std::uint64_t magnitude = 0;
        const auto whole = readWhole(token, negative, magnitude);
        const Range range = rangeOf(type);
        if (!whole || *whole < range.low || *whole > range.high) {
            return fail(milSyntaxError(
                sourceName, token.line, token.column,
                fmt::format("'{}' is not a value of type {} (out of range or not a whole number)",
                            token.text, dtypeName(type))));
        }
        // Two's complement of the magnitude gives the stored bits of negative values.
        const std::uint64_t bits = negative ? (~magnitude + 1) : magnitude;
        switch (type) {
            case DType::Int8:
            case DType::UInt8:
                store(bytes, index, static_cast<std::uint8_t>(bits));
                break;
            case DType::Int16:
            case DType::UInt16:
                store(bytes, index, static_cast<std::uint16_t>(bits));
                break;
            case DType::Int32:
            case DType::UInt32:
                store(bytes, index, static_cast<std::uint32_t>(bits));
                break;
            case DType::Int64:
            case DType::UInt64:
                store(bytes, index, bits);
                break;
            default: {
                // Sub-byte: element i occupies stream bits [i*n, i*n + n), LSB first.
                const int width = dtypeBits(type);
                const std::uint64_t field = bits & ((1u << width) - 1);
                for (int bit = 0; bit < width; ++bit) {
                    if (((field >> bit) & 1) == 0)
                        continue;
                    const std::uint64_t position = i * static_cast<std::uint64_t>(width) + bit;
                    bytes[position / 8] |= static_cast<std::byte>(1u << (position % 8));
                }
                break;
            }
        }
    }
    return tensor;
}

}  // namespace korvane::platform::ml::runtime::internal
