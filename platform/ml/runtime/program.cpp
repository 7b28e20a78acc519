#include "platform/ml/runtime/program.h"

#include <fmt/core.h>

namespace korvane::platform::ml::runtime {

bool ValueType::hasFixedShape() const {
    if (kind != Kind::tensor)
        return false;
    for (const auto& dim : dims) {
        if (!dim)
            return false;
    }
    return true;
}

Shape ValueType::shapeOrUnknown() const {
    Shape shape;
    shape.reserve(dims.size());
    for (const auto& dim : dims)
        shape.push_back(dim.value_or(-1));
    return shape;
}

std::string typeText(const ValueType& type) {
    switch (type.kind) {
        case ValueType::Kind::tensor: {
            std::string dims;
            for (const auto& dim : type.dims) {
                if (!dims.empty())
                    dims += ", ";
                dims += dim ? std::to_string(*dim) : "?";
            }
            return fmt::format("tensor<{}, [{}]>", dtypeName(type.dtype), dims);
        }
        case ValueType::Kind::state:
            return fmt::format("state<{}>",
                               type.elements.empty() ? "?" : typeText(type.elements.front()));
        case ValueType::Kind::list:
            return fmt::format("list<{}, {}>",
                               type.elements.empty() ? "?" : typeText(type.elements.front()),
                               type.length ? std::to_string(*type.length) : "?");
        case ValueType::Kind::tuple: {
            std::string items;
            for (const ValueType& element : type.elements) {
                if (!items.empty())
                    items += ", ";
                items += typeText(element);
            }
            return fmt::format("tuple<{}>", items);
        }
        case ValueType::Kind::dict:
            if (type.elements.size() != 2)
                return "dict<?>";
            return fmt::format("dict<{}, {}>", typeText(type.elements[0]),
                               typeText(type.elements[1]));
    }
    return "?";
}

std::string Operation::displayName() const {
    if (const Literal* name = attribute("name"); name && name->tensor.valid() &&
                                                 name->tensor.dtype() == DType::String &&
                                                 name->tensor.count() == 1) {
        return name->tensor.strings().front();
    }
    if (!outputs.empty())
        return outputs.front().name;
    return type;
}

const Literal* Operation::attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? nullptr : &found->second;
}

const Function* Program::function(std::string_view name) const {
    for (const Function& candidate : functions) {
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

std::vector<std::string> Program::functionNames() const {
    std::vector<std::string> names;
    for (const Function& function : functions)
        names.push_back(function.name);
    return names;
}

std::optional<Opset> opsetFromName(std::string_view name) {
    if (name == "ios15" || name == "CoreML5")
        return Opset::iOS15;
    if (name == "ios16" || name == "CoreML6")
        return Opset::iOS16;
    if (name == "ios17" || name == "CoreML7")
        return Opset::iOS17;
    if (name == "ios18" || name == "CoreML8")
        return Opset::iOS18;
    return std::nullopt;
}

}  // namespace korvane::platform::ml::runtime
