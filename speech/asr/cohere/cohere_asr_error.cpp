#include "speech/asr/cohere/cohere_asr_error.h"

namespace korvane::speech {

namespace {

struct CohereErrorNames {
    const char* code;
    const char* prefix;
};

CohereErrorNames cohereErrorNames(CohereAsrError::Kind kind) {
    switch (kind) {
        case CohereAsrError::Kind::modelNotFound:
            return {"cohere.model-not-found", "Model not found: "};
        case CohereAsrError::Kind::encodingFailed:
            return {"cohere.encoding-failed", "Encoding failed: "};
        case CohereAsrError::Kind::decodingFailed:
            return {"cohere.decoding-failed", "Decoding failed: "};
        case CohereAsrError::Kind::invalidInput:
            return {"cohere.invalid-input", "Invalid input: "};
        case CohereAsrError::Kind::generationFailed:
            return {"cohere.generation-failed", "Generation failed: "};
    }
    return {"cohere", ""};
}

}  // namespace

std::string CohereAsrError::description() const {
    return cohereErrorNames(kind).prefix + message;
}

Error CohereAsrError::toError() const {
    return Error{cohereErrorNames(kind).code, description()};
}

bool CohereAsrError::matches(const Error& error, Kind kind) {
    return error.code == cohereErrorNames(kind).code;
}

Unexpected<Error> cohereFailure(CohereAsrError::Kind kind, std::string message) {
    return fail(CohereAsrError{kind, std::move(message)}.toError());
}

}  // namespace korvane::speech
