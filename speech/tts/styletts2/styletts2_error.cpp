#include "speech/tts/styletts2/styletts2_error.h"

#include <fmt/core.h>

namespace korvane::speech {

namespace {

std::string_view styleTts2ErrorCode(StyleTTS2Error::Kind kind) {
    using Kind = StyleTTS2Error::Kind;
    switch (kind) {
        case Kind::modelFileNotFound:
            return "styletts2.model-file-not-found";
        case Kind::corruptedModel:
            return "styletts2.corrupted-model";
        case Kind::downloadFailed:
            return "styletts2.download-failed";
        case Kind::unsupportedReferenceAudio:
            return "styletts2.unsupported-reference-audio";
        case Kind::textTooLong:
            return "styletts2.text-too-long";
        case Kind::noBucketAvailable:
            return "styletts2.no-bucket-available";
        case Kind::phonemizationFailed:
            return "styletts2.phonemization-failed";
        case Kind::inferenceFailed:
            return "styletts2.inference-failed";
        case Kind::invalidTensorShape:
            return "styletts2.invalid-tensor-shape";
        case Kind::notInitialized:
            return "styletts2.not-initialized";
    }
    return "styletts2";
}

// The largest token-axis bucket, named in the no-bucket text.
constexpr int kStyleTts2LargestBucket = 256;

}  // namespace

StyleTTS2Error StyleTTS2Error::modelFileNotFound(std::string_view name) {
    return {Kind::modelFileNotFound, fmt::format("StyleTTS2 model file not found: {}", name)};
}

StyleTTS2Error StyleTTS2Error::corruptedModel(std::string_view name, std::string_view detail) {
    return {Kind::corruptedModel,
            fmt::format("StyleTTS2 model appears corrupted: {} ({})", name, detail)};
}

StyleTTS2Error StyleTTS2Error::downloadFailed(std::string_view text) {
    return {Kind::downloadFailed, fmt::format("StyleTTS2 download failed: {}", text)};
}

StyleTTS2Error StyleTTS2Error::unsupportedReferenceAudio(std::string_view text) {
    return {Kind::unsupportedReferenceAudio,
            fmt::format("StyleTTS2 reference audio could not be loaded: {}", text)};
}

StyleTTS2Error StyleTTS2Error::textTooLong(std::int64_t count, std::int64_t largest) {
    return {Kind::textTooLong,
            fmt::format("Text produced {} tokens; StyleTTS2 max bucket holds {}.", count, largest)};
}

StyleTTS2Error StyleTTS2Error::noBucketAvailable(std::int64_t count) {
    return {Kind::noBucketAvailable,
            fmt::format("No StyleTTS2 token-axis bucket fits {} tokens (max bucket = {}).", count,
                        kStyleTts2LargestBucket)};
}

StyleTTS2Error StyleTTS2Error::phonemizationFailed(std::string_view text) {
    return {Kind::phonemizationFailed, fmt::format("StyleTTS2 phonemization failed: {}", text)};
}

StyleTTS2Error StyleTTS2Error::inferenceFailed(std::string_view stage, std::string_view detail) {
    return {Kind::inferenceFailed, fmt::format("StyleTTS2 {} inference failed: {}", stage, detail)};
}

StyleTTS2Error StyleTTS2Error::invalidTensorShape(std::string_view name, std::string_view expected,
                                                  std::string_view actual) {
    return {Kind::invalidTensorShape,
            fmt::format("StyleTTS2 {} tensor shape mismatch: expected {}, got {}", name, expected,
                        actual)};
}

StyleTTS2Error StyleTTS2Error::notInitialized() {
    return {Kind::notInitialized,
            "StyleTTS2 manager has not been initialized. Call initialize() first."};
}

Error StyleTTS2Error::toError() const {
    return Error{std::string(styleTts2ErrorCode(kind)), message};
}

bool StyleTTS2Error::matches(const Error& error, Kind kind) {
    return error.code == styleTts2ErrorCode(kind);
}

}  // namespace korvane::speech
