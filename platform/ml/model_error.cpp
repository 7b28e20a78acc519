#include "platform/ml/model_error.h"

namespace korvane::platform::ml {

std::string_view modelErrorCode(ModelErrorKind kind) {
    switch (kind) {
        case ModelErrorKind::notFound:
            return "ml.model.not-found";
        case ModelErrorKind::missingFile:
            return "ml.model.missing-file";
        case ModelErrorKind::damagedFile:
            return "ml.model.damaged-file";
        case ModelErrorKind::runtimeUnavailable:
            return "ml.model.runtime-unavailable";
        case ModelErrorKind::invalidInput:
            return "ml.model.invalid-input";
        case ModelErrorKind::predictionFailed:
            return "ml.model.prediction-failed";
        case ModelErrorKind::compilationFailed:
            return "ml.model.compilation-failed";
        case ModelErrorKind::cancelled:
            return "ml.model.cancelled";
    }
    return "ml.model";
}

Error modelError(ModelErrorKind kind, std::string message) {
    return Error{std::string(modelErrorCode(kind)), std::move(message)};
}

bool isModelError(const Error& error, ModelErrorKind kind) {
    return error.code == modelErrorCode(kind);
}

bool isDamagedModelError(const Error& error) {
    return isModelError(error, ModelErrorKind::notFound) ||
           isModelError(error, ModelErrorKind::missingFile) ||
           isModelError(error, ModelErrorKind::damagedFile);
}

}  // namespace korvane::platform::ml
