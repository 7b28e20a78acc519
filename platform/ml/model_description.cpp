#include "platform/ml/model_description.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "platform/ml/model_error.h"

namespace korvane::platform::ml {

namespace {

const FeatureDescription* findFeature(const std::vector<FeatureDescription>& list,
                                      const std::string& name) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const FeatureDescription& f) { return f.name == name; });
    return found == list.end() ? nullptr : &*found;
}

bool matchesType(FeatureType expected, FeatureValue::Type actual) {
    switch (expected) {
        case FeatureType::multiArray:
        case FeatureType::state:
            return actual == FeatureValue::Type::MultiArray;
        case FeatureType::int64:
            return actual == FeatureValue::Type::Int64;
        case FeatureType::doubleValue:
            return actual == FeatureValue::Type::Double;
        case FeatureType::string:
            return actual == FeatureValue::Type::String;
    }
    return false;
}

Unexpected<Error> invalid(std::string message) {
    return fail(modelError(ModelErrorKind::invalidInput, std::move(message)));
}

}  // namespace

bool FeatureDescription::acceptsShape(const std::vector<std::int64_t>& candidate) const {
    if (!enumeratedShapes.empty()) {
        return std::find(enumeratedShapes.begin(), enumeratedShapes.end(), candidate) !=
               enumeratedShapes.end();
    }
    if (!shapeRanges.empty()) {
        if (candidate.size() != shapeRanges.size())
            return false;
        for (std::size_t i = 0; i < candidate.size(); ++i) {
            const SizeRange& range = shapeRanges[i];
            if (candidate[i] < range.lower || (range.upper && candidate[i] > *range.upper))
                return false;
        }
        return true;
    }
    return shape.empty() || candidate == shape;
}

const FeatureDescription* ModelDescription::input(const std::string& name) const {
    return findFeature(inputs, name);
}

const FeatureDescription* ModelDescription::output(const std::string& name) const {
    return findFeature(outputs, name);
}

Result<void> validateInput(const ModelDescription& description, const FeatureProvider& input) {
    for (const FeatureDescription& feature : description.inputs) {
        const auto value = input.featureValue(feature.name);
        if (!value) {
            if (feature.isOptional)
                continue;
            return invalid(fmt::format("The model input \"{}\" is missing.", feature.name));
        }
        if (!matchesType(feature.type, value->type())) {
            return invalid(fmt::format("The model input \"{}\" has the wrong kind.", feature.name));
        }
        if (value->type() != FeatureValue::Type::MultiArray)
            continue;
        const auto& array = value->multiArrayValue();
        if (!array)
            return invalid(fmt::format("The model input \"{}\" holds no array.", feature.name));
        if (feature.dataType && array->dataType() != *feature.dataType) {
            return invalid(fmt::format("The model input \"{}\" is {} where {} is expected.",
                                       feature.name, dataTypeName(array->dataType()),
                                       dataTypeName(*feature.dataType)));
        }
        if (!feature.acceptsShape(array->shape())) {
            return invalid(
                fmt::format("The model input \"{}\" has the shape [{}], which the model "
                            "does not accept.",
                            feature.name, fmt::join(array->shape(), ", ")));
        }
    }
    return {};
}

}  // namespace korvane::platform::ml
