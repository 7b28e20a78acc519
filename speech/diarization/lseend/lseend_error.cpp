#include "speech/diarization/lseend/lseend_error.h"

namespace korvane::speech {

namespace {

std::string_view lseendErrorCode(LSEENDError::Kind kind) {
    switch (kind) {
        case LSEENDError::Kind::initializationFailed:
            return "lseend.initialization-failed";
        case LSEENDError::Kind::inferenceFailed:
            return "lseend.inference-failed";
        case LSEENDError::Kind::invalidInputSize:
            return "lseend.invalid-input-size";
        case LSEENDError::Kind::notInitialized:
            return "lseend.not-initialized";
    }
    return "lseend";
}

}  // namespace

std::string LSEENDError::description() const {
    if (kind == Kind::notInitialized)
        return "LS-EEND diarizer is not initialized.";
    return message;
}

Error LSEENDError::toError() const {
    return Error{std::string(lseendErrorCode(kind)), description()};
}

bool LSEENDError::matches(const Error& error, Kind kind) {
    return error.code == lseendErrorCode(kind);
}

}  // namespace korvane::speech
