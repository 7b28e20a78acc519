#include "platform/ml/runtime/internal/mil_proto_program.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "platform/ml/runtime/internal/mil_proto_value.h"
#include "platform/ml/runtime/ml_model_reader.h"
#include "platform/ml/runtime/proto/MIL.pb.h"

namespace korvane::platform::ml::runtime::internal {

namespace {

namespace spec = CoreML::Specification::MILSpec;

class Reader {
public:
    explicit Reader(std::string_view sourceName) : sourceName_(sourceName) {}

    Result<Program> program(const spec::Program& proto) {
        Program result;
        result.version = std::to_string(proto.version());
        auto attributes = attributeMap(proto.attributes(), "the program");
        if (!attributes)
            return fail(attributes.error());
        result.attributes = std::move(*attributes);
        std::vector<std::string> names;
        for (const auto& [name, function] : proto.functions())
            names.push_back(name);
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            auto function = this->function(name, proto.functions().at(name));
            if (!function)
                return fail(function.error());
            result.functions.push_back(std::move(*function));
        }
        return result;
    }

private:
    std::string place() const {
        std::string where = function_.empty()
                                ? std::string(sourceName_)
                                : fmt::format("{}, function '{}'", sourceName_, function_);
        if (!operation_.empty())
            where += fmt::format(", operation '{}'", operation_);
        return where;
    }

    Unexpected<Error> invalid(std::string_view what) const {
        return fail(Error{std::string(kMlModelInvalidError), fmt::format("{}: {}", place(), what)});
    }

    // A type or constant error, told where it happened.
    Unexpected<Error> placed(Error error) const {
        error.message = fmt::format("{}: {}", place(), error.message);
        return fail(std::move(error));
    }

    Result<Literal> value(const spec::Value& proto) const {
        auto read = literalFromProto(proto);
        if (!read)
            return placed(read.error());
        return read;
    }

    Result<ValueType> type(const spec::ValueType& proto) const {
        auto read = valueTypeFromProto(proto);
        if (!read)
            return placed(read.error());
        return read;
    }

    template <class ProtoMap>
    Result<std::map<std::string, Literal, std::less<>>> attributeMap(const ProtoMap& proto,
                                                                     std::string_view owner) const {
        std::map<std::string, Literal, std::less<>> result;
        for (const auto& [key, stored] : proto) {
            auto read = value(stored);
            if (!read) {
                Error error = read.error();
                error.message += fmt::format(" (attribute '{}' of {})", key, owner);
                return fail(std::move(error));
            }
            result.emplace(key, std::move(*read));
        }
        return result;
    }

    // ----- scopes: every value defined once, and before use -----

    bool isDefined(const std::string& name) const {
        for (const auto& scope : scopes_) {
            if (scope.count(name))
                return true;
        }
        return false;
    }

    Result<void> define(const std::string& name) {
        if (name.empty())
            return invalid("a value has no name");
        if (isDefined(name))
            return invalid(fmt::format("the value '{}' is defined twice", name));
        scopes_.back().insert(name);
        return {};
    }

    Result<std::vector<NamedType>> namedTypes(
        const google::protobuf::RepeatedPtrField<spec::NamedValueType>& proto) const {
        std::vector<NamedType> result;
        for (const spec::NamedValueType& named : proto) {
            if (!named.has_type())
                return invalid(fmt::format("the value '{}' has no type", named.name()));
            auto read = type(named.type());
            if (!read)
                return fail(read.error());
            result.push_back(NamedType{named.name(), std::move(*read)});
        }
        return result;
    }

    // ----- operations and blocks -----

    Result<Argument> argument(const std::string& key, const spec::Argument& proto) const {
        Argument result;
        // The message does not tell one value from a list of one; a single tensor is taken as
        // a list of one wherever a list is expected.
        result.isList = proto.arguments_size() != 1;
        for (const spec::Argument::Binding& binding : proto.arguments()) {
            Binding read;
            switch (binding.binding_case()) {
                case spec::Argument::Binding::kName:
                    if (!isDefined(binding.name())) {
                        return invalid(fmt::format("the input '{}' uses '{}' before it is defined",
                                                   key, binding.name()));
                    }
                    read.name = binding.name();
                    break;
                case spec::Argument::Binding::kValue: {
                    auto literal = value(binding.value());
                    if (!literal)
                        return fail(literal.error());
                    read.literal = std::move(*literal);
                    break;
                }
                default:
                    return invalid(fmt::format("the input '{}' has an empty binding", key));
            }
            result.bindings.push_back(std::move(read));
        }
        return result;
    }

    Result<Operation> operation(const spec::Operation& proto) {
        Operation result;
        result.type = proto.type();
        if (result.type.empty())
            return invalid("an operation has no type");
        const std::string outer = operation_;
        struct Restore {
            std::string& slot;
            std::string saved;
            ~Restore() { slot = saved; }
        } restore{operation_, outer};
        const auto name = proto.attributes().find("name");
        operation_ = name != proto.attributes().end() && name->second.has_immediatevalue() &&
                             name->second.immediatevalue().tensor().strings().values_size() == 1
                         ? name->second.immediatevalue().tensor().strings().values(0)
                         : result.type;
        for (const auto& [key, argument] : proto.inputs()) {
            auto read = this->argument(key, argument);
            if (!read)
                return fail(read.error());
            result.inputs.emplace(key, std::move(*read));
        }
        auto outputs = namedTypes(proto.outputs());
        if (!outputs)
            return fail(outputs.error());
        result.outputs = std::move(*outputs);
        auto attributes = attributeMap(proto.attributes(), "an operation");
        if (!attributes)
            return fail(attributes.error());
        result.attributes = std::move(*attributes);
        for (const spec::Block& nested : proto.blocks()) {
            auto inputs = namedTypes(nested.inputs());
            if (!inputs)
                return fail(inputs.error());
            auto read = block(nested, std::move(*inputs));
            if (!read)
                return fail(read.error());
            result.blocks.push_back(std::move(*read));
        }
        for (const NamedType& output : result.outputs) {
            if (auto ok = define(output.name); !ok)
                return fail(ok.error());
        }
        return result;
    }

    Result<Block> block(const spec::Block& proto, std::vector<NamedType> inputs) {
        Block result;
        scopes_.emplace_back();
        for (const NamedType& input : inputs) {
            if (auto ok = define(input.name); !ok)
                return fail(ok.error());
        }
        result.inputs = std::move(inputs);
        for (const spec::Operation& operation : proto.operations()) {
            auto read = this->operation(operation);
            if (!read)
                return fail(read.error());
            result.operations.push_back(std::move(*read));
        }
        for (const std::string& name : proto.outputs()) {
            if (!isDefined(name))
                return invalid(fmt::format("the returned value '{}' is not defined", name));
            result.outputs.push_back(name);
        }
        scopes_.pop_back();
        return result;
    }

    Result<Function> function(const std::string& name, const spec::Function& proto) {
        function_ = name;
        operation_.clear();
        scopes_.clear();
        Function result;
        result.name = name;
        result.opsetName = proto.opset();
        result.opset = opsetFromName(result.opsetName);
        auto attributes = attributeMap(proto.attributes(), "the function");
        if (!attributes)
            return fail(attributes.error());
        result.attributes = std::move(*attributes);
        const auto body = proto.block_specializations().find(proto.opset());
        if (body == proto.block_specializations().end())
            return invalid(fmt::format("there is no block for its opset '{}'", proto.opset()));
        auto inputs = namedTypes(proto.inputs());
        if (!inputs)
            return fail(inputs.error());
        auto read = block(body->second, std::move(*inputs));
        if (!read)
            return fail(read.error());
        // The function's inputs are its own, not its block's.
        result.inputs = std::move(read->inputs);
        read->inputs.clear();
        result.block = std::move(*read);
        function_.clear();
        return result;
    }

    std::string_view sourceName_;
    std::string function_;
    std::string operation_;
    std::vector<std::set<std::string>> scopes_;
};

}  // namespace

Result<Program> programFromProto(const spec::Program& proto, std::string_view sourceName) {
    return Reader(sourceName).program(proto);
}

}  // namespace korvane::platform::ml::runtime::internal
