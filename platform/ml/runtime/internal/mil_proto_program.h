#pragma once

// programFromProto: the protobuf form of an ML program (the program message of a model package's
// model.mlmodel) as the runtime's in-memory Program (program.h), the same structure the model.mil
// parser builds, so both forms run through one interpreter.
//
// Every function is read with its typed inputs and the block its opset names among its block
// specialisations; operations with their input bindings (a name or an inline constant; several
// bindings make a list), typed outputs, attributes and nested blocks. Types and constants are
// read by mil_proto_value.h.
//
// It checks what the text parser checks beyond types and constants: every value is defined once
// and before it is used (nested blocks see the enclosing values), returned names exist, each
// function has the block its opset names. Functions come out sorted by name (the message keeps
// them in a map).
//
// Errors: those of mil_proto_value.h and kMlModelInvalidError, each naming the file, function and
// operation where it happened. Pure function, safe from any thread.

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
