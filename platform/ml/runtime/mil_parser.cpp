#include "platform/ml/runtime/mil_parser.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "platform/ml/runtime/internal/mil_literal.h"

namespace korvane::platform::ml::runtime {

namespace {

// Deeper nesting than this (types, arrays, blocks) is refused: no real program comes near it, and
// a hostile file must not exhaust the stack.
constexpr int kMaxDepth = 64;

std::string describe(const MilToken& token) {
    switch (token.kind) {
        case MilTokenKind::end:
            return "the end of the text";
        case MilTokenKind::string:
            return fmt::format("the string \"{}\"", token.text);
        default:
            return fmt::format("'{}'", token.text);
    }
}

bool isTypeKeyword(std::string_view word) {
    return word == "tensor" || word == "state" || word == "list" || word == "tuple" ||
           word == "dict";
}

bool isDTypeName(std::string_view word) {
    return parseDType(word).ok();
}

// Words shaped like an element type name ("fp8e4m3fn", "int2") that this runtime has no dtype
// for: a newer model rather than a damaged one.
bool looksLikeDTypeName(std::string_view word) {
    return word.starts_with("fp") || word.starts_with("bf") || word.starts_with("int") ||
           word.starts_with("uint");
}

class Parser {
public:
    Parser(const std::vector<MilToken>& tokens, std::string_view sourceName)
        : tokens_(tokens), sourceName_(sourceName) {}

    Result<Program> program() {
        Program result;
        if (!peek().isIdentifier("program"))
            return error(peek(), "expected 'program' at the start");
        next();
        if (auto ok = expect("(", "after 'program'"); !ok)
            return fail(ok.error());
        const MilToken& version = peek();
        if (version.kind != MilTokenKind::integer && version.kind != MilTokenKind::floating)
            return error(version,
                         fmt::format("expected the program version, found {}", describe(version)));
        result.version = next().text;
        if (auto ok = expect(")", "after the program version"); !ok)
            return fail(ok.error());
        if (peek().isPunctuation("[")) {
            auto attributes = attributeBlock();
            if (!attributes)
                return fail(attributes.error());
            result.attributes = std::move(*attributes);
        }
        if (auto ok = expect("{", "to open the program body"); !ok)
            return fail(ok.error());
        while (peek().isIdentifier("func")) {
            auto function = this->function();
            if (!function)
                return fail(function.error());
            if (result.function(function->name)) {
                return error(tokens_[functionNameToken_],
                             fmt::format("the function '{}' is defined twice", function->name));
            }
            result.functions.push_back(std::move(*function));
        }
        if (auto ok = expect("}", "to close the program (or 'func' to start a function)"); !ok)
            return fail(ok.error());
        if (peek().kind != MilTokenKind::end)
            return error(peek(), fmt::format("unexpected {} after the program", describe(peek())));
        return result;
    }

private:
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    };

    const MilToken& peek(std::size_t ahead = 0) const {
        return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
    }
    const MilToken& next() {
        const MilToken& token = peek();
        if (at_ < tokens_.size() - 1)
            ++at_;
        return token;
    }
    bool accept(std::string_view punctuation) {
        if (!peek().isPunctuation(punctuation))
            return false;
        next();
        return true;
    }

    // An error at the end of the text means the text stops early: a cut-off file.
    Unexpected<Error> error(const MilToken& at, std::string_view what) const {
        Error error = milSyntaxError(sourceName_, at.line, at.column, what);
        if (at.kind == MilTokenKind::end)
            error.code = std::string(kMilTruncatedError);
        return fail(std::move(error));
    }

    Result<void> expect(std::string_view punctuation, std::string_view context) {
        if (accept(punctuation))
            return {};
        return error(peek(), fmt::format("expected '{}' {}, found {}", punctuation, context,
                                         describe(peek())));
    }

    Result<std::string> identifier(std::string_view what) {
        if (peek().kind != MilTokenKind::identifier)
            return error(peek(), fmt::format("expected {}, found {}", what, describe(peek())));
        return next().text;
    }

    Result<void> descend() {
        if (++depth_ > kMaxDepth) {
            --depth_;
            return error(peek(), "the text is nested too deeply");
        }
        return {};
    }

    // ----- scopes: every value defined once, and before use -----

    bool isDefined(std::string_view name) const {
        for (const auto& scope : scopes_) {
            if (scope.count(std::string(name)))
                return true;
        }
        return false;
    }

    Result<void> define(const std::string& name, const MilToken& at) {
        if (isDefined(name))
            return error(at, fmt::format("the value '{}' is defined twice", name));
        scopes_.back().insert(name);
        return {};
    }

    // ----- types -----

    bool atLiteralStart() const {
        const MilToken& token = peek();
        if (token.kind != MilTokenKind::identifier)
            return false;
        if (isTypeKeyword(token.text))
            return peek(1).isPunctuation("<");
        return peek(1).isPunctuation("(") && isDTypeName(token.text);
    }

    Result<DType> dtype() {
        const MilToken& token = peek();
        if (token.kind != MilTokenKind::identifier)
            return error(token, fmt::format("expected an element type, found {}", describe(token)));
        auto parsed = parseDType(token.text);
        if (!parsed) {
            if (looksLikeDTypeName(token.text)) {
                return fail(Error{std::string(kMilUnsupportedError),
                                  fmt::format("{} line {}, column {}: the element type '{}' is "
                                              "not supported",
                                              sourceName_, token.line, token.column, token.text)});
            }
            return error(token, fmt::format("expected a type, found {}", describe(token)));
        }
        next();
        return *parsed;
    }

    Result<ValueType> type() {
        if (auto ok = descend(); !ok)
            return fail(ok.error());
        DepthGuard guard{depth_};
        const MilToken& start = peek();
        ValueType result;
        if (start.kind == MilTokenKind::identifier && isTypeKeyword(start.text) &&
            peek(1).isPunctuation("<")) {
            const std::string keyword = next().text;
            next();
            if (keyword == "tensor") {
                auto element = dtype();
                if (!element)
                    return fail(element.error());
                result.dtype = *element;
                if (auto ok = expect(",", "after the tensor's element type"); !ok)
                    return fail(ok.error());
                if (auto ok = expect("[", "to open the tensor's shape"); !ok)
                    return fail(ok.error());
                if (!accept("]")) {
                    while (true) {
                        auto dim = dimension();
                        if (!dim)
                            return fail(dim.error());
                        result.dims.push_back(*dim);
                        if (accept("]"))
                            break;
                        if (auto ok = expect(",", "between dimensions"); !ok)
                            return fail(ok.error());
                    }
                }
            } else if (keyword == "state") {
                auto wrapped = type();
                if (!wrapped)
                    return fail(wrapped.error());
                if (!wrapped->isTensor())
                    return error(start, "a state must wrap a tensor type");
                result.kind = ValueType::Kind::state;
                result.dtype = wrapped->dtype;
                result.elements.push_back(std::move(*wrapped));
            } else if (keyword == "list") {
                auto element = type();
                if (!element)
                    return fail(element.error());
                result.kind = ValueType::Kind::list;
                result.elements.push_back(std::move(*element));
                if (auto ok = expect(",", "after the list's element type"); !ok)
                    return fail(ok.error());
                auto length = dimension();
                if (!length)
                    return fail(length.error());
                result.length = *length;
            } else {
                result.kind = keyword == "tuple" ? ValueType::Kind::tuple : ValueType::Kind::dict;
                while (true) {
                    auto element = type();
                    if (!element)
                        return fail(element.error());
                    result.elements.push_back(std::move(*element));
                    if (!accept(","))
                        break;
                }
                if (result.kind == ValueType::Kind::dict && result.elements.size() != 2)
                    return error(start, "a dictionary type needs a key and a value type");
            }
            if (auto ok = expect(">", fmt::format("to close the {} type", keyword)); !ok)
                return fail(ok.error());
            return result;
        }
        // A bare element type is a scalar: a rank-0 tensor.
        auto element = dtype();
        if (!element)
            return fail(element.error());
        result.dtype = *element;
        return result;
    }

    Result<std::optional<std::int64_t>> dimension() {
        if (accept("?"))
            return std::optional<std::int64_t>();
        const MilToken& token = peek();
        std::int64_t size = -1;
        if (token.kind == MilTokenKind::integer) {
            const char* begin = token.text.data();
            const auto [end, code] = std::from_chars(begin, begin + token.text.size(), size);
            if (code != std::errc() || end != begin + token.text.size())
                size = -1;
        }
        if (size < 0)
            return error(
                token, fmt::format("expected a dimension size or '?', found {}", describe(token)));
        next();
        return std::optional<std::int64_t>(size);
    }

    // ----- literals -----

    Result<Literal> literal() {
        if (auto ok = descend(); !ok)
            return fail(ok.error());
        DepthGuard guard{depth_};
        auto declared = type();
        if (!declared)
            return fail(declared.error());
        if (auto ok = expect("(", fmt::format("before the value of {}", typeText(*declared))); !ok)
            return fail(ok.error());
        auto value = payload(*declared);
        if (!value)
            return fail(value.error());
        if (auto ok = expect(")", "after the value"); !ok)
            return fail(ok.error());
        return value;
    }

    Result<Literal> payload(const ValueType& type) {
        if (auto ok = descend(); !ok)
            return fail(ok.error());
        DepthGuard guard{depth_};
        const MilToken& start = peek();
        if (atLiteralStart()) {
            // A fully typed value where only the payload was needed: take it when it fits.
            auto inner = literal();
            if (!inner)
                return fail(inner.error());
            if (inner->type.kind != type.kind ||
                (type.isTensor() && inner->type.dtype != type.dtype)) {
                return error(start, fmt::format("a value of type {} where {} was expected",
                                                typeText(inner->type), typeText(type)));
            }
            return inner;
        }
        switch (type.kind) {
            case ValueType::Kind::tensor:
                return tensorPayload(type);
            case ValueType::Kind::state:
                return error(start, "a state has no constant value");
            case ValueType::Kind::tuple: {
                Literal result{type, {}, {}, {}};
                if (auto ok = expect("(", "to open the tuple"); !ok)
                    return fail(ok.error());
                for (std::size_t i = 0; i < type.elements.size(); ++i) {
                    if (i > 0) {
                        if (auto ok = expect(",", "between tuple elements"); !ok)
                            return fail(ok.error());
                    }
                    auto item = payload(type.elements[i]);
                    if (!item)
                        return fail(item.error());
                    result.items.push_back(std::move(*item));
                }
                if (auto ok = expect(
                        ")", fmt::format("after the tuple's {} elements", type.elements.size()));
                    !ok)
                    return fail(ok.error());
                return result;
            }
            case ValueType::Kind::list: {
                Literal result{type, {}, {}, {}};
                if (auto ok = expect("[", "to open the list"); !ok)
                    return fail(ok.error());
                if (!accept("]")) {
                    while (true) {
                        auto item = payload(type.elements.front());
                        if (!item)
                            return fail(item.error());
                        result.items.push_back(std::move(*item));
                        if (accept("]"))
                            break;
                        if (auto ok = expect(",", "between list elements"); !ok)
                            return fail(ok.error());
                    }
                }
                if (type.length && static_cast<std::int64_t>(result.items.size()) != *type.length)
                    return error(start, fmt::format("the list holds {} elements, its type {}",
                                                    result.items.size(), *type.length));
                return result;
            }
            case ValueType::Kind::dict: {
                Literal result{type, {}, {}, {}};
                if (auto ok = expect("{", "to open the dictionary"); !ok)
                    return fail(ok.error());
                if (!accept("}")) {
                    while (true) {
                        if (auto ok = expect("{", "to open a dictionary entry"); !ok)
                            return fail(ok.error());
                        auto key = payload(type.elements[0]);
                        if (!key)
                            return fail(key.error());
                        if (auto ok = expect(",", "between a key and its value"); !ok)
                            return fail(ok.error());
                        auto value = payload(type.elements[1]);
                        if (!value)
                            return fail(value.error());
                        if (auto ok = expect("}", "to close a dictionary entry"); !ok)
                            return fail(ok.error());
                        result.items.push_back(std::move(*key));
                        result.items.push_back(std::move(*value));
                        if (accept("}"))
                            break;
                        if (auto ok = expect(",", "between dictionary entries"); !ok)
                            return fail(ok.error());
                    }
                }
                return result;
            }
        }
        return error(start, "unknown type");
    }

    // Scalars and (nested) arrays; fills `flat` in row-major order and returns the written shape.
    Result<Shape> array(std::vector<const MilToken*>& flat) {
        if (auto ok = descend(); !ok)
            return fail(ok.error());
        DepthGuard guard{depth_};
        const MilToken& start = peek();
        if (!accept("[")) {
            const bool scalar =
                start.kind == MilTokenKind::integer || start.kind == MilTokenKind::floating ||
                start.kind == MilTokenKind::string || start.kind == MilTokenKind::identifier;
            if (!scalar)
                return error(start, fmt::format("expected a value, found {}", describe(start)));
            flat.push_back(&next());
            return Shape{};
        }
        Shape inner;
        std::int64_t count = 0;
        if (!accept("]")) {
            while (true) {
                const MilToken& at = peek();
                auto row = array(flat);
                if (!row)
                    return fail(row.error());
                if (count == 0)
                    inner = *row;
                else if (*row != inner)
                    return error(at, "the rows of an array differ in shape");
                ++count;
                if (accept("]"))
                    break;
                if (auto ok = expect(",", "between array elements"); !ok)
                    return fail(ok.error());
            }
        }
        Shape shape{count};
        shape.insert(shape.end(), inner.begin(), inner.end());
        return shape;
    }

    Result<Literal> tensorPayload(const ValueType& type) {
        const MilToken& start = peek();
        Literal result{type, {}, {}, {}};
        if (start.isIdentifier("BLOBFILE") && peek(1).isPunctuation("(")) {
            if (!type.hasFixedShape()) {
                return error(start, fmt::format("a weight-file value needs a fixed shape, not {}",
                                                typeText(type)));
            }
            auto blob = blobFile();
            if (!blob)
                return fail(blob.error());
            result.blob = std::move(*blob);
            return result;
        }
        std::vector<const MilToken*> flat;
        auto written = array(flat);
        if (!written)
            return fail(written.error());
        Shape shape;
        bool fits = written->size() == type.dims.size();
        if (fits) {
            for (std::size_t i = 0; i < type.dims.size(); ++i)
                fits = fits && (!type.dims[i] || *type.dims[i] == (*written)[i]);
            shape = *written;
        }
        if (!fits && written->size() == 1 && type.dims.size() > 1 && type.hasFixedShape() &&
            elementCount(type.shapeOrUnknown()) == static_cast<std::int64_t>(flat.size())) {
            // A flat list for a tensor of higher rank, in row-major order.
            fits = true;
            shape = type.shapeOrUnknown();
        }
        if (!fits) {
            return error(start, fmt::format("the value has shape {} but its type is {}",
                                            shapeText(*written), typeText(type)));
        }
        auto tensor = internal::tensorFromTokens(type.dtype, shape, flat, sourceName_);
        if (!tensor)
            return fail(tensor.error());
        result.tensor = std::move(*tensor);
        result.type.dims.assign(shape.begin(), shape.end());
        return result;
    }

    Result<BlobFileReference> blobFile() {
        const MilToken& start = next();
        next();  // "("
        BlobFileReference reference;
        bool hasPath = false;
        bool hasOffset = false;
        while (true) {
            const MilToken& keyToken = peek();
            auto key = identifier("'path' or 'offset'");
            if (!key)
                return fail(key.error());
            if (auto ok = expect("=", fmt::format("after '{}'", *key)); !ok)
                return fail(ok.error());
            if (*key == "path") {
                auto path = scalarValue(DType::String);
                if (!path)
                    return fail(path.error());
                reference.path = path->strings().front();
                hasPath = true;
            } else if (*key == "offset") {
                auto offset = scalarValue(DType::UInt64);
                if (!offset)
                    return fail(offset.error());
                reference.offset = offset->data<std::uint64_t>().front();
                hasOffset = true;
            } else {
                return error(keyToken, fmt::format("a weight reference has no field '{}'", *key));
            }
            if (accept(")"))
                break;
            if (auto ok = expect(",", "between the fields of a weight reference"); !ok)
                return fail(ok.error());
        }
        if (!hasPath || !hasOffset)
            return error(start, "a weight reference needs both a path and an offset");
        return reference;
    }

    // A scalar of `dtype` written typed ("uint64(64)", "tensor<string, []>(\"x\")") or bare.
    Result<Tensor> scalarValue(DType dtype) {
        const MilToken& start = peek();
        if (atLiteralStart()) {
            auto value = literal();
            if (!value)
                return fail(value.error());
            if (!value->tensor.valid() || value->tensor.count() != 1 || value->type.dims.size())
                return error(start, fmt::format("expected a scalar of type {}", dtypeName(dtype)));
            if (value->tensor.dtype() == dtype)
                return value->tensor;
            if (dtype == DType::UInt64 && isInteger(value->tensor.dtype()) &&
                value->tensor.intAt(0) >= 0) {
                return Tensor::scalar<std::uint64_t>(
                    static_cast<std::uint64_t>(value->tensor.intAt(0)));
            }
            return error(start, fmt::format("expected a scalar of type {}", dtypeName(dtype)));
        }
        const MilToken* token = &next();
        return internal::tensorFromTokens(dtype, Shape{}, std::span(&token, 1), sourceName_);
    }

    // ----- attributes, arguments, statements, blocks -----

    Result<std::map<std::string, Literal, std::less<>>> attributeBlock() {
        std::map<std::string, Literal, std::less<>> attributes;
        next();  // "["
        if (accept("]"))
            return attributes;
        while (true) {
            const MilToken& keyToken = peek();
            auto key = identifier("an attribute name");
            if (!key)
                return fail(key.error());
            if (auto ok = expect("=", fmt::format("after the attribute '{}'", *key)); !ok)
                return fail(ok.error());
            if (!atLiteralStart()) {
                return error(peek(), fmt::format("expected a typed value for the attribute '{}', "
                                                 "found {}",
                                                 *key, describe(peek())));
            }
            auto value = literal();
            if (!value)
                return fail(value.error());
            if (!attributes.emplace(*key, std::move(*value)).second)
                return error(keyToken, fmt::format("the attribute '{}' is given twice", *key));
            if (accept("]"))
                return attributes;
            if (auto ok = expect(",", "between attributes"); !ok)
                return fail(ok.error());
        }
    }

    Result<Binding> binding() {
        Binding result;
        if (atLiteralStart()) {
            auto value = literal();
            if (!value)
                return fail(value.error());
            result.literal = std::move(*value);
            return result;
        }
        const MilToken& token = peek();
        auto name = identifier("a value name or a typed value");
        if (!name)
            return fail(name.error());
        if (!isDefined(*name))
            return error(token, fmt::format("the value '{}' is used before it is defined", *name));
        result.name = std::move(*name);
        return result;
    }

    Result<Argument> argument() {
        Argument result;
        if (accept("(")) {
            if (auto ok = descend(); !ok)
                return fail(ok.error());
            DepthGuard guard{depth_};
            result.isList = true;
            if (accept(")"))
                return result;
            while (true) {
                auto item = binding();
                if (!item)
                    return fail(item.error());
                result.bindings.push_back(std::move(*item));
                if (accept(")"))
                    return result;
                if (auto ok = expect(",", "between the values of a list"); !ok)
                    return fail(ok.error());
            }
        }
        auto item = binding();
        if (!item)
            return fail(item.error());
        result.bindings.push_back(std::move(*item));
        return result;
    }

    Result<std::vector<NamedType>> parameters(std::string_view owner) {
        std::vector<NamedType> result;
        if (accept(")"))
            return result;
        while (true) {
            auto declared = type();
            if (!declared)
                return fail(declared.error());
            auto name = identifier(fmt::format("the name of a {} input", owner));
            if (!name)
                return fail(name.error());
            result.push_back(NamedType{std::move(*name), std::move(*declared)});
            if (accept(")"))
                return result;
            if (auto ok = expect(",", fmt::format("between the {}'s inputs", owner)); !ok)
                return fail(ok.error());
        }
    }

    Result<Block> block(std::vector<NamedType> inputs) {
        if (auto ok = descend(); !ok)
            return fail(ok.error());
        DepthGuard guard{depth_};
        Block result;
        if (auto ok = expect("{", "to open a block"); !ok)
            return fail(ok.error());
        scopes_.emplace_back();
        for (const NamedType& input : inputs) {
            if (auto ok = define(input.name, peek()); !ok)
                return fail(ok.error());
        }
        result.inputs = std::move(inputs);
        while (!peek().isPunctuation("}")) {
            if (peek().kind == MilTokenKind::end)
                return error(peek(), "a block is not closed with '}'");
            auto operation = statement();
            if (!operation)
                return fail(operation.error());
            result.operations.push_back(std::move(*operation));
        }
        next();
        if (auto ok = expect("->", "after a block's closing '}'"); !ok)
            return fail(ok.error());
        if (auto ok = expect("(", "to open the block's outputs"); !ok)
            return fail(ok.error());
        if (!accept(")")) {
            while (true) {
                const MilToken& token = peek();
                auto name = identifier("the name of a returned value");
                if (!name)
                    return fail(name.error());
                if (!isDefined(*name))
                    return error(token,
                                 fmt::format("the returned value '{}' is not defined", *name));
                result.outputs.push_back(std::move(*name));
                if (accept(")"))
                    break;
                if (auto ok = expect(",", "between returned values"); !ok)
                    return fail(ok.error());
            }
        }
        scopes_.pop_back();
        return result;
    }

    Result<Operation> statement() {
        Operation result;
        const MilToken& start = peek();
        result.line = start.line;
        std::vector<const MilToken*> outputTokens;
        const bool hasOutputs =
            !(start.kind == MilTokenKind::identifier && peek(1).isPunctuation("("));
        if (hasOutputs) {
            while (true) {
                auto declared = type();
                if (!declared)
                    return fail(declared.error());
                outputTokens.push_back(&peek());
                auto name = identifier("the name of the operation's output");
                if (!name)
                    return fail(name.error());
                result.outputs.push_back(NamedType{std::move(*name), std::move(*declared)});
                if (!accept(","))
                    break;
            }
            if (auto ok = expect("=", "after the operation's outputs"); !ok)
                return fail(ok.error());
        }
        auto kind = identifier("an operation name");
        if (!kind)
            return fail(kind.error());
        result.type = std::move(*kind);
        if (auto ok = expect("(", fmt::format("after the operation name '{}'", result.type)); !ok)
            return fail(ok.error());
        if (!accept(")")) {
            while (true) {
                const MilToken& keyToken = peek();
                auto key = identifier("an input name");
                if (!key)
                    return fail(key.error());
                if (auto ok = expect("=", fmt::format("after the input name '{}'", *key)); !ok)
                    return fail(ok.error());
                auto value = argument();
                if (!value)
                    return fail(value.error());
                if (!result.inputs.emplace(*key, std::move(*value)).second)
                    return error(keyToken, fmt::format("the input '{}' is given twice", *key));
                if (accept(")"))
                    break;
                if (auto ok = expect(",", "between the operation's inputs"); !ok)
                    return fail(ok.error());
            }
        }
        if (peek().isPunctuation("[")) {
            auto attributes = attributeBlock();
            if (!attributes)
                return fail(attributes.error());
            result.attributes = std::move(*attributes);
        }
        // Nested blocks (cond, while_loop): each "{ ... } -> (...)", optionally preceded by its
        // inputs "(type name, ...)" and followed by ';'.
        bool ended = false;
        while (peek().isPunctuation("{") || peek().isPunctuation("(")) {
            std::vector<NamedType> inputs;
            if (accept("(")) {
                auto parameters = this->parameters("block");
                if (!parameters)
                    return fail(parameters.error());
                inputs = std::move(*parameters);
            }
            auto nested = block(std::move(inputs));
            if (!nested)
                return fail(nested.error());
            result.blocks.push_back(std::move(*nested));
            ended = accept(";");
        }
        if (!ended) {
            if (auto ok = expect(";", fmt::format("after the operation '{}'", result.type)); !ok)
                return fail(ok.error());
        }
        for (std::size_t i = 0; i < result.outputs.size(); ++i) {
            if (auto ok = define(result.outputs[i].name, *outputTokens[i]); !ok)
                return fail(ok.error());
        }
        return result;
    }

    Result<Function> function() {
        Function result;
        result.line = next().line;  // "func"
        functionNameToken_ = at_;
        auto name = identifier("a function name");
        if (!name)
            return fail(name.error());
        result.name = std::move(*name);
        if (auto ok = expect("<", "before the function's opset"); !ok)
            return fail(ok.error());
        auto opset = identifier("the function's opset (such as ios18)");
        if (!opset)
            return fail(opset.error());
        result.opsetName = std::move(*opset);
        result.opset = opsetFromName(result.opsetName);
        if (auto ok = expect(">", "after the function's opset"); !ok)
            return fail(ok.error());
        if (auto ok = expect("(", "to open the function's inputs"); !ok)
            return fail(ok.error());
        auto inputs = parameters("function");
        if (!inputs)
            return fail(inputs.error());
        if (peek().isPunctuation("[")) {
            auto attributes = attributeBlock();
            if (!attributes)
                return fail(attributes.error());
            result.attributes = std::move(*attributes);
        }
        scopes_.clear();
        auto body = block(std::move(*inputs));
        if (!body)
            return fail(body.error());
        // The function's inputs are its own, not its block's.
        result.inputs = std::move(body->inputs);
        body->inputs.clear();
        result.block = std::move(*body);
        accept(";");
        return result;
    }

    const std::vector<MilToken>& tokens_;
    std::string_view sourceName_;
    std::size_t at_ = 0;
    int depth_ = 0;
    std::size_t functionNameToken_ = 0;
    std::vector<std::set<std::string>> scopes_;
};

// True when `text` stops where no complete program can: inside a string, with a bracket, brace,
// parenthesis or type's '<' still open, or in the middle of a word or number. A program that fails
// to parse and ends like this was cut off (a damaged download), whatever error the cut produced
// first ("expected a type", "used before it is defined", an element type name cut short).
bool endsCutOff(std::string_view text) {
    int open = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                if (text[at] == '\\')
                    ++at;
            }
            if (at >= text.size())
                return true;
        } else if (c == '(' || c == '[' || c == '{' || c == '<') {
            ++open;
        } else if (c == ')' || c == ']' || c == '}' ||
                   (c == '>' && (at == 0 || text[at - 1] != '-'))) {
            --open;
        }
    }
    if (open > 0)
        return true;
    const std::size_t last = text.find_last_not_of(" \t\r\n\f\v");
    if (last == std::string_view::npos || last + 1 != text.size())
        return false;
    const char c = text[last];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '@' || c == '.' || c == '-' || c == '+';
}

Result<Program> parseProgram(std::string_view text, std::string_view sourceName) {
    auto tokens = tokenizeMil(text, sourceName);
    if (!tokens)
        return fail(tokens.error());
    return Parser(*tokens, sourceName).program();
}

}  // namespace

Result<Program> parseMilProgram(std::string_view text, std::string_view sourceName) {
    auto program = parseProgram(text, sourceName);
    if (!program && program.error().code != kMilTruncatedError && endsCutOff(text)) {
        Error error = program.error();
        error.code = std::string(kMilTruncatedError);
        return fail(std::move(error));
    }
    return program;
}

}  // namespace korvane::platform::ml::runtime
