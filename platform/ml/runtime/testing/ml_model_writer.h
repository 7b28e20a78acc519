#pragma once

// Writes the protobuf form of a model for tests: an in-memory Program (as the model.mil parser
// reads it) becomes the program message of a model file, with every constant encoded the way
// model packages store it (fp32 as floats, int32/int16/uint16 as ints, 64-bit integers as long
// ints, bools, strings, fp64 as doubles, the remaining types as raw little-endian bytes), and a
// ModelDescription becomes the model's description. writeModelPackage() lays out a whole package
// folder around the bytes. Test code only.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

#include "platform/ml/model_description.h"
#include "platform/ml/runtime/program.h"
#include "platform/ml/runtime/proto/Model.pb.h"

namespace korvane::platform::ml::runtime::testing {

CoreML::Specification::MILSpec::Value valueToProto(const Literal& literal);
CoreML::Specification::MILSpec::ValueType typeToProto(const ValueType& type);
CoreML::Specification::MILSpec::Program programToProto(const Program& program);

// Fills the model-level inputs, outputs, states and user metadata of `into`.
void describeInProto(const ModelDescription& description,
                     CoreML::Specification::ModelDescription& into);
// Fills one per-function description.
void describeInProto(const ModelDescription& description, const std::string& function,
                     CoreML::Specification::FunctionDescription& into);

// A model file (specification version 9) holding `program`, described by `description`.
CoreML::Specification::Model mlModelFor(const Program& program,
                                        const ModelDescription& description = {});
std::string serializeMlModel(const Program& program, const ModelDescription& description = {});

// "<parent>/<name>.mlpackage" with Manifest.json, Data/com.apple.CoreML/model.mlmodel and, when
// `weights` is not empty, Data/com.apple.CoreML/weights/weight.bin.
std::filesystem::path writeModelPackage(const std::filesystem::path& parent,
                                        const std::string& name, const std::string& modelBytes,
                                        std::span<const std::byte> weights);

}  // namespace korvane::platform::ml::runtime::testing
