#pragma once

// programFromProto: the protobuf form of an ML program (the program message of a model package's
// model.mlmodel) as the runtime's in-memory Program (program.h), the same structure the model.mil
// parser builds, so both forms run through one interpreter.
//
// Every function is read with its typed inputs (unknown dimensions kept as unknown) and the block
// its opset names among its block specialisations; operations with their input bindings (a name
// or an inline constant; several bindings make a list), typed outputs, attributes and nested
// blocks. Constants: immediate tensors of every element type in the encoding the writer uses
// (fp32 as floats, fp64 as doubles, int32/int16/uint16 as ints, int64/uint64 as long ints, bool
// as bools, strings as strings, and fp16/bf16/int8/uint8/uint32 and the packed sub-byte types as
// raw little-endian bytes; the raw-bytes form is accepted for every numeric type), weight-file
// references, tuples, lists and dictionaries.
//
// It checks what the text parser checks: values fit their declared element type and shape,
// weight-file references have a fixed shape, every value is defined once and before it is used
// (nested blocks see the enclosing values), returned names exist. Functions come out sorted by
// name (the message keeps them in a map).
//
// Errors: kMilUnsupportedError for a type this runtime has no dtype for (8-bit floats, an element
// type number it does not know, variable rank, a type kind it does not read);
// kMlModelInvalidError naming the function and operation for anything inconsistent. Pure
// function, safe from any thread.

#include <string_view>

#include "core/result.h"
#include "platform/ml/runtime/program.h"

namespace CoreML::Specification::MILSpec {
class Program;
}

namespace korvane::platform::ml::runtime::internal {

Result<Program> programFromProto(const CoreML::Specification::MILSpec::Program& proto,
                                 std::string_view sourceName);

}  // namespace korvane::platform::ml::runtime::internal
