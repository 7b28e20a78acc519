#pragma once

// readMlModel: reads a model package's program file ("model.mlmodel", one serialised protobuf
// Model message) into the runtime's in-memory Program (program.h), the same structure the
// model.mil parser gives, and the model's description in platform/ml's terms.
//
// Only the ML program kind of model is read. The description keeps what the file states: the
// inputs, outputs and states with their element types, shapes, per-dimension ranges or
// enumerated shapes (the default shape is the stated one, else the first enumerated shape, else
// the ranges' lower bounds) and whether an input is optional, plus the user metadata. A model
// stored with per-function descriptions has one description per function and may name its
// default function. Features of kinds a ModelDescription cannot express (images, dictionaries,
// sequences) are left out; the program describes those inputs as the arrays it takes.
//
// Errors keep the loader's distinction between a damaged download and a model this build cannot
// run: kMlModelDamagedError when the bytes are no readable message (cut off, corrupt) or hold no
// model at all; kMilUnsupportedError for another kind of model or a type this runtime lacks;
// kMlModelInvalidError for a program whose parts do not fit together (a value used before it is
// defined, a constant whose data does not match its type, a function without the block its
// opset names, ...). Messages name the file, function and operation. Never crashes on hostile
// bytes. Pure function, safe from any thread.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"
#include "platform/ml/model_description.h"
#include "platform/ml/runtime/program.h"

namespace korvane::platform::ml::runtime {

inline constexpr std::string_view kMlModelDamagedError = "ml.mlmodel.damaged";
inline constexpr std::string_view kMlModelInvalidError = "ml.mlmodel.invalid";

struct MlModelContents {
    std::int32_t specificationVersion = 0;
    Program program;
    // The model-level description (used when the file has no per-function descriptions).
    ModelDescription description;
    // Per-function descriptions by function name, each with the model's user metadata.
    std::map<std::string, ModelDescription, std::less<>> functionDescriptions;
    // The function the file names as its default, if any.
    std::optional<std::string> defaultFunction;

    // The description of `function`: its own when the file describes functions one by one, else
    // the model-level one.
    const ModelDescription& descriptionOf(std::string_view function) const;
};

Result<MlModelContents> readMlModel(std::span<const std::byte> bytes,
                                    std::string_view sourceName = "model.mlmodel");

}  // namespace korvane::platform::ml::runtime
