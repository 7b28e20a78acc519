#include "speech/diarization/diarizer_error.h"

namespace korvane::speech {

namespace {

std::string_view codeOf(DiarizerError::Kind kind) {
    switch (kind) {
        case DiarizerError::Kind::memoryAllocationFailed:
            return "diarizer.memory-allocation-failed";
        case DiarizerError::Kind::invalidArrayBounds:
            return "diarizer.invalid-array-bounds";
    }
    return "diarizer";
}

}  // namespace

std::string DiarizerError::description() const {
    switch (kind) {
        case Kind::memoryAllocationFailed:
            return "Failed to allocate ANE-aligned memory.";
        case Kind::invalidArrayBounds:
            return "Array bounds exceeded for zero-copy view.";
    }
    return "Diarization failed.";
}

Error DiarizerError::toError() const {
    return Error{std::string(codeOf(kind)), description()};
}

bool DiarizerError::matches(const Error& error, Kind kind) {
    return error.code == codeOf(kind);
}

}  // namespace korvane::speech
