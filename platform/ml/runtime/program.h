#pragma once

// Program: the in-memory form of an ML program, as read from a model.mil text or a model
// package's protobuf program. A program holds functions; a function has typed inputs, an opset
// and one block; a block is an ordered list of operations and the names it returns; an operation
// names its kind ("conv"), binds its inputs by name to earlier values or inline constants, declares
// its typed outputs, carries attributes (its own `name`, a const's `val`, ...) and may hold nested
// blocks (cond, while_loop). Constants are kept as they are written: inline values as tensors,
// weight-file values as references (file, offset) read later.
//
// Plain values, immutable once built; safe to read from several threads.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ml/runtime/op_registry.h"
#include "platform/ml/runtime/tensor.h"

namespace korvane::platform::ml::runtime {

// The type of a value. Tensors (and scalars, which are rank-0 tensors) have a dtype and one
// entry per dimension, nullopt for a size not known before running ("?"). A state wraps one
// tensor type; a list has one element type and a length (nullopt when unknown); a tuple has its
// element types; a dictionary its key and value types.
struct ValueType {
    enum class Kind { tensor, state, list, tuple, dict };

    Kind kind = Kind::tensor;
    DType dtype = DType::Float32;
    std::vector<std::optional<std::int64_t>> dims;
    std::vector<ValueType> elements;
    std::optional<std::int64_t> length;

    bool isTensor() const { return kind == Kind::tensor; }
    // A tensor whose every dimension is known.
    bool hasFixedShape() const;
    // The dimensions with unknown ones as -1.
    Shape shapeOrUnknown() const;

    bool operator==(const ValueType&) const = default;
};

// "tensor<fp16, [1, ?]>", "state<tensor<fp16, [4]>>", "tuple<int32, string>" ...
std::string typeText(const ValueType& type);

// A value stored in a weight file: the file as the program names it
// ("@model_path/weights/weight.bin") and the offset of its blob record.
struct BlobFileReference {
    std::string path;
    std::uint64_t offset = 0;

    bool operator==(const BlobFileReference&) const = default;
};

// A constant written in the program. A tensor literal has either `tensor` (given inline) or
// `blob` (in the weight file). Tuples and lists keep their elements in `items`; a dictionary
// keeps key, value, key, value ... in `items`.
struct Literal {
    ValueType type;
    Tensor tensor;
    std::optional<BlobFileReference> blob;
    std::vector<Literal> items;
};

// One binding of an operation input: a reference to a value by name, or an inline constant.
struct Binding {
    std::string name;
    std::optional<Literal> literal;
};

// The value of one named input: one binding, or a list of them ("values = (a, b, c)").
struct Argument {
    std::vector<Binding> bindings;
    bool isList = false;
};

struct NamedType {
    std::string name;
    ValueType type;
};

struct Operation;

struct Block {
    std::vector<NamedType> inputs;
    std::vector<Operation> operations;
    std::vector<std::string> outputs;
};

struct Operation {
    std::string type;
    std::map<std::string, Argument, std::less<>> inputs;
    std::vector<NamedType> outputs;
    std::map<std::string, Literal, std::less<>> attributes;
    std::vector<Block> blocks;
    // Where the operation starts in the text (0 when it came from elsewhere), for messages.
    int line = 0;

    // The op's own name attribute, or its first output's name when it has none.
    std::string displayName() const;
    const Literal* attribute(std::string_view key) const;
};

struct Function {
    std::string name;
    // The opset as written ("ios18", or "CoreML8" in a protobuf program) and, when it is one this
    // runtime knows, its value.
    std::string opsetName;
    std::optional<Opset> opset;
    std::vector<NamedType> inputs;
    std::map<std::string, Literal, std::less<>> attributes;
    Block block;
    int line = 0;
};

struct Program {
    std::string version;
    std::map<std::string, Literal, std::less<>> attributes;
    std::vector<Function> functions;

    const Function* function(std::string_view name) const;
    std::vector<std::string> functionNames() const;
};

// Maps a text opset marker ("ios15".."ios18") or a protobuf opset string ("CoreML5".."CoreML8").
std::optional<Opset> opsetFromName(std::string_view name);

// Calls `visit` for every operation of `block`, nested blocks included, in program order.
template <class Visit>
void forEachOperation(const Block& block, Visit&& visit) {
    for (const Operation& operation : block.operations) {
        visit(operation);
        for (const Block& nested : operation.blocks)
            forEachOperation(nested, visit);
    }
}

}  // namespace korvane::platform::ml::runtime
