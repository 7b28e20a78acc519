#pragma once

// ModelDescription: what a model takes and gives: its inputs, outputs and state buffers by name,
// each with its kind, element type and shape, and the user metadata the model's author stored.
// Shapes may be flexible: a range per dimension or a list of allowed shapes. Plain values.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/ml/feature_provider.h"
#include "platform/ml/multi_array.h"

namespace korvane::platform::ml {

enum class FeatureType { multiArray, int64, doubleValue, string, state };

// The allowed sizes of one dimension; an upper bound of none means unbounded.
struct SizeRange {
    std::int64_t lower = 0;
    std::optional<std::int64_t> upper;
    bool operator==(const SizeRange&) const = default;
};

struct FeatureDescription {
    std::string name;
    FeatureType type = FeatureType::multiArray;
    // Element type of a multi-array or state.
    std::optional<MultiArrayDataType> dataType;
    // The fixed shape, or the default shape of a flexible one; empty when unknown.
    std::vector<std::int64_t> shape;
    // Flexibility: one range per dimension, or a list of allowed shapes (at most one is set).
    std::vector<SizeRange> shapeRanges;
    std::vector<std::vector<std::int64_t>> enumeratedShapes;
    bool isOptional = false;

    bool hasShapeFlexibility() const { return !shapeRanges.empty() || !enumeratedShapes.empty(); }
    // True when `candidate` is a shape this feature accepts (any shape when nothing is known).
    bool acceptsShape(const std::vector<std::int64_t>& candidate) const;

    bool operator==(const FeatureDescription&) const = default;
};

struct ModelDescription {
    std::vector<FeatureDescription> inputs;
    std::vector<FeatureDescription> outputs;
    std::vector<FeatureDescription> states;
    std::map<std::string, std::string> userMetadata;

    const FeatureDescription* input(const std::string& name) const;
    const FeatureDescription* output(const std::string& name) const;

    bool operator==(const ModelDescription&) const = default;
};

// Checks a prediction's input against the description: every required input present, of the
// right kind, element type and an accepted shape. Fails with ModelErrorKind::invalidInput naming
// the first feature at fault.
Result<void> validateInput(const ModelDescription& description, const FeatureProvider& input);

}  // namespace korvane::platform::ml
