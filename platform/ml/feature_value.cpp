#include "platform/ml/feature_value.h"

namespace korvane::platform::ml {

FeatureValue FeatureValue::fromMultiArray(std::shared_ptr<MultiArray> array) {
    return FeatureValue(Storage(std::in_place_index<0>, std::move(array)));
}

FeatureValue FeatureValue::fromInt64(std::int64_t value) {
    return FeatureValue(Storage(std::in_place_index<1>, value));
}

FeatureValue FeatureValue::fromDouble(double value) {
    return FeatureValue(Storage(std::in_place_index<2>, value));
}

FeatureValue FeatureValue::fromString(std::string value) {
    return FeatureValue(Storage(std::in_place_index<3>, std::move(value)));
}

FeatureValue::Type FeatureValue::type() const {
    switch (value_.index()) {
        case 0:
            return Type::MultiArray;
        case 1:
            return Type::Int64;
        case 2:
            return Type::Double;
        default:
            return Type::String;
    }
}

const std::shared_ptr<MultiArray>& FeatureValue::multiArrayValue() const {
    static const std::shared_ptr<MultiArray> none;
    const auto* array = std::get_if<0>(&value_);
    return array ? *array : none;
}

std::optional<std::int64_t> FeatureValue::int64Value() const {
    const auto* value = std::get_if<1>(&value_);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<double> FeatureValue::doubleValue() const {
    const auto* value = std::get_if<2>(&value_);
    return value ? std::optional(*value) : std::nullopt;
}

const std::string* FeatureValue::stringValue() const {
    return std::get_if<3>(&value_);
}

}  // namespace korvane::platform::ml
