#pragma once

// Errors of the ML model layer: loading a compiled model folder, compiling a package, and running
// predictions. Each kind has a stable code ("ml.model.*") so callers can branch on it; the message
// names the file or feature at fault. Two questions matter to the model cache: is the folder
// damaged (download it again) or is it sound but not runnable here (do not delete it)?

#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane::platform::ml {

enum class ModelErrorKind {
    // Nothing at the folder, or it is no folder.
    notFound,
    // A file the layout requires is absent.
    missingFile,
    // A file is present but cannot be read as what it must be (truncated, wrong header, bad JSON).
    damagedFile,
    // The folder is sound but no backend in this build can execute its program.
    runtimeUnavailable,
    // A prediction's input does not match the model's description.
    invalidInput,
    // The program failed while running, or returned outputs that break its description.
    predictionFailed,
    // A model package could not be turned into a compiled folder.
    compilationFailed,
    // The request was cancelled before it ran.
    cancelled,
};

std::string_view modelErrorCode(ModelErrorKind kind);
Error modelError(ModelErrorKind kind, std::string message);

// True when `error` has the code of `kind`.
bool isModelError(const Error& error, ModelErrorKind kind);

// True for errors that mean the files on disk are incomplete or corrupt, so a fresh download may
// help: notFound, missingFile, damagedFile. runtimeUnavailable is deliberately not one of them.
bool isDamagedModelError(const Error& error);

}  // namespace korvane::platform::ml
