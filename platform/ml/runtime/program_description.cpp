#include "platform/ml/runtime/program_description.h"

#include "platform/ml/runtime/multi_array_conversion.h"

namespace korvane::platform::ml::runtime {

namespace {

const FeatureDescription* findFeature(const std::vector<FeatureDescription>& features,
                                      const std::string& name) {
    for (const FeatureDescription& feature : features) {
        if (feature.name == name)
            return &feature;
    }
    return nullptr;
}

std::string stringValue(const Literal& literal) {
    if (literal.tensor.valid() && literal.tensor.dtype() == DType::String &&
        literal.tensor.count() == 1)
        return literal.tensor.strings().front();
    return {};
}

std::vector<std::int64_t> integersOf(const Literal& literal) {
    if (!literal.tensor.valid() || literal.tensor.dtype() == DType::String)
        return {};
    return literal.tensor.toInt64Vector();
}

// The entries of one section ("DefaultShapes", "RangeDims", "EnumeratedShapes") of the
// FlexibleShapeInformation attribute: a tuple of (section name, dictionary of input name -> value)
// pairs.
const Literal* flexibleSection(const Function& function, std::string_view section,
                               const std::string& input) {
    const auto found = function.attributes.find("FlexibleShapeInformation");
    if (found == function.attributes.end())
        return nullptr;
    for (const Literal& pair : found->second.items) {
        if (pair.items.size() != 2 || stringValue(pair.items[0]) != section)
            continue;
        const Literal& dictionary = pair.items[1];
        for (std::size_t i = 0; i + 1 < dictionary.items.size(); i += 2) {
            if (stringValue(dictionary.items[i]) == input)
                return &dictionary.items[i + 1];
        }
    }
    return nullptr;
}

FeatureDescription describeValue(const std::string& name, const ValueType& type) {
    FeatureDescription feature;
    feature.name = name;
    const ValueType& tensor = type.kind == ValueType::Kind::state && !type.elements.empty()
                                  ? type.elements.front()
                                  : type;
    feature.type =
        type.kind == ValueType::Kind::state ? FeatureType::state : FeatureType::multiArray;
    feature.dataType = multiArrayTypeFor(tensor.dtype);
    if (tensor.hasFixedShape()) {
        feature.shape = tensor.shapeOrUnknown();
        // Scalars travel as one-element arrays.
        if (feature.shape.empty())
            feature.shape = {1};
    }
    return feature;
}

void addFlexibility(const Function& function, const NamedType& input,
                    const FeatureDescription* fromFolder, FeatureDescription& feature) {
    if (const Literal* defaults = flexibleSection(function, "DefaultShapes", input.name))
        feature.shape = integersOf(*defaults);
    if (const Literal* ranges = flexibleSection(function, "RangeDims", input.name)) {
        for (const Literal& range : ranges->items) {
            const auto bounds = integersOf(range);
            if (bounds.size() != 2)
                continue;
            feature.shapeRanges.push_back(
                SizeRange{bounds[0], bounds[1] < 0 ? std::nullopt : std::optional(bounds[1])});
        }
    }
    if (const Literal* shapes = flexibleSection(function, "EnumeratedShapes", input.name)) {
        for (const Literal& shape : shapes->items)
            feature.enumeratedShapes.push_back(integersOf(shape));
    }
    if (!fromFolder)
        return;
    if (feature.shape.empty())
        feature.shape = fromFolder->shape;
    if (!feature.hasShapeFlexibility()) {
        feature.shapeRanges = fromFolder->shapeRanges;
        feature.enumeratedShapes = fromFolder->enumeratedShapes;
    }
    // Ranges with no default shape start at their lower bounds.
    if (feature.shape.empty() && !feature.shapeRanges.empty()) {
        for (const SizeRange& range : feature.shapeRanges)
            feature.shape.push_back(range.lower);
    }
}

const ValueType* declaredType(const Function& function, const std::string& name) {
    for (const NamedType& input : function.inputs) {
        if (input.name == name)
            return &input.type;
    }
    for (const Operation& operation : function.block.operations) {
        for (const NamedType& output : operation.outputs) {
            if (output.name == name)
                return &output.type;
        }
    }
    return nullptr;
}

}  // namespace

ModelDescription describeFunction(const Function& function, const ModelDescription& folder) {
    ModelDescription description;
    description.userMetadata = folder.userMetadata;
    for (const NamedType& input : function.inputs) {
        FeatureDescription feature = describeValue(input.name, input.type);
        if (input.type.kind == ValueType::Kind::state) {
            description.states.push_back(std::move(feature));
            continue;
        }
        const FeatureDescription* fromFolder = findFeature(folder.inputs, input.name);
        if (!input.type.hasFixedShape())
            addFlexibility(function, input, fromFolder, feature);
        feature.isOptional = fromFolder && fromFolder->isOptional;
        description.inputs.push_back(std::move(feature));
    }
    for (const std::string& name : function.block.outputs) {
        const ValueType* type = declaredType(function, name);
        FeatureDescription feature;
        if (type)
            feature = describeValue(name, *type);
        feature.name = name;
        if (const FeatureDescription* fromFolder = findFeature(folder.outputs, name);
            fromFolder && feature.shape.empty()) {
            feature.shape = fromFolder->shape;
        }
        description.outputs.push_back(std::move(feature));
    }
    return description;
}

}  // namespace korvane::platform::ml::runtime
