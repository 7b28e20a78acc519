#pragma once

// FeatureValue: one named input or output of a model: a multi-array, a 64-bit integer, a double or
// a text. A multi-array value shares the array; nothing is copied. Immutable once made; safe to
// read from any thread (the array inside is as thread-safe as its users make it).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/ml/multi_array.h"

namespace korvane::platform::ml {

class FeatureValue {
public:
    enum class Type { MultiArray, Int64, Double, String };

    static FeatureValue fromMultiArray(std::shared_ptr<MultiArray> array);
    static FeatureValue fromInt64(std::int64_t value);
    static FeatureValue fromDouble(double value);
    static FeatureValue fromString(std::string value);

    Type type() const;

    // The value in the requested form, or null / nothing when the value is of another type.
    const std::shared_ptr<MultiArray>& multiArrayValue() const;
    std::optional<std::int64_t> int64Value() const;
    std::optional<double> doubleValue() const;
    const std::string* stringValue() const;

    // Same type and same value; multi-arrays compare by identity (the same shared array).
    bool operator==(const FeatureValue&) const = default;

private:
    using Storage = std::variant<std::shared_ptr<MultiArray>, std::int64_t, double, std::string>;
    explicit FeatureValue(Storage value) : value_(std::move(value)) {}

    Storage value_;
};

}  // namespace korvane::platform::ml
