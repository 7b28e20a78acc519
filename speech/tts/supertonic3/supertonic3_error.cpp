#include "speech/tts/supertonic3/supertonic3_error.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "speech/tts/supertonic3/supertonic3_constants.h"

namespace korvane::speech {

namespace {

std::string_view supertonic3ErrorCode(Supertonic3Error::Kind kind) {
    using Kind = Supertonic3Error::Kind;
    switch (kind) {
        case Kind::modelFileNotFound:
            return "supertonic3.model-file-not-found";
        case Kind::corruptedModel:
            return "supertonic3.corrupted-model";
        case Kind::downloadFailed:
            return "supertonic3.download-failed";
        case Kind::unsupportedLanguage:
            return "supertonic3.unsupported-language";
        case Kind::voiceStyleLoadFailed:
            return "supertonic3.voice-style-load-failed";
        case Kind::voiceStyleShapeMismatch:
            return "supertonic3.voice-style-shape-mismatch";
        case Kind::unicodeIndexerLoadFailed:
            return "supertonic3.unicode-indexer-load-failed";
        case Kind::configLoadFailed:
            return "supertonic3.config-load-failed";
        case Kind::textTooLong:
            return "supertonic3.text-too-long";
        case Kind::inferenceFailed:
            return "supertonic3.inference-failed";
        case Kind::invalidTensorShape:
            return "supertonic3.invalid-tensor-shape";
        case Kind::notInitialized:
            return "supertonic3.not-initialized";
        case Kind::emptyText:
            return "supertonic3.empty-text";
    }
    return "supertonic3";
}

}  // namespace

std::string Supertonic3Error::listText(std::span<const std::int64_t> values) {
    return fmt::format("[{}]", fmt::join(values, ", "));
}

Supertonic3Error Supertonic3Error::modelFileNotFound(std::string_view name) {
    return {Kind::modelFileNotFound, fmt::format("Supertonic3 model file not found: {}", name)};
}

Supertonic3Error Supertonic3Error::corruptedModel(std::string_view model,
                                                  std::string_view underlying) {
    return {Kind::corruptedModel,
            fmt::format("Supertonic3 model appears corrupted: {} ({})", model, underlying)};
}

Supertonic3Error Supertonic3Error::downloadFailed(std::string_view text) {
    return {Kind::downloadFailed, fmt::format("Supertonic3 download failed: {}", text)};
}

Supertonic3Error Supertonic3Error::unsupportedLanguage(std::string_view code) {
    return {Kind::unsupportedLanguage,
            fmt::format("Supertonic3 unsupported language '{}'. Available: {}", code,
                        fmt::join(Supertonic3Constants::availableLanguages, ", "))};
}

Supertonic3Error Supertonic3Error::voiceStyleLoadFailed(std::string_view path,
                                                        std::string_view underlying) {
    return {Kind::voiceStyleLoadFailed,
            fmt::format("Supertonic3 voice style load failed at {}: {}", path, underlying)};
}

Supertonic3Error Supertonic3Error::voiceStyleShapeMismatch(std::string_view component,
                                                           std::span<const std::int64_t> expected,
                                                           std::span<const std::int64_t> got) {
    return {Kind::voiceStyleShapeMismatch,
            fmt::format("Supertonic3 voice style {} shape mismatch: expected {}, got {}", component,
                        listText(expected), listText(got))};
}

Supertonic3Error Supertonic3Error::unicodeIndexerLoadFailed(std::string_view text) {
    return {Kind::unicodeIndexerLoadFailed,
            fmt::format("Supertonic3 unicode_indexer.json load failed: {}", text)};
}

Supertonic3Error Supertonic3Error::configLoadFailed(std::string_view text) {
    return {Kind::configLoadFailed, fmt::format("Supertonic3 tts.json load failed: {}", text)};
}

Supertonic3Error Supertonic3Error::textTooLong(std::int64_t charCount, std::int64_t maxLength) {
    return {Kind::textTooLong,
            fmt::format("Supertonic3 input chunk has {} chars; max chunk length is {}.", charCount,
                        maxLength)};
}

Supertonic3Error Supertonic3Error::inferenceFailed(std::string_view stage,
                                                   std::string_view underlying) {
    return {Kind::inferenceFailed,
            fmt::format("Supertonic3 {} inference failed: {}", stage, underlying)};
}

Supertonic3Error Supertonic3Error::invalidTensorShape(std::string_view stage,
                                                      std::string_view expected,
                                                      std::string_view got) {
    return {Kind::invalidTensorShape,
            fmt::format("Supertonic3 {} tensor shape mismatch: expected {}, got {}", stage,
                        expected, got)};
}

Supertonic3Error Supertonic3Error::notInitialized() {
    return {Kind::notInitialized,
            "Supertonic3 manager has not been initialized. Call initialize() first."};
}

Supertonic3Error Supertonic3Error::emptyText() {
    return {Kind::emptyText, "Supertonic3 received empty text after normalization."};
}

Error Supertonic3Error::toError() const {
    return Error{std::string(supertonic3ErrorCode(kind)), message};
}

bool Supertonic3Error::matches(const Error& error, Kind kind) {
    return error.code == supertonic3ErrorCode(kind);
}

}  // namespace korvane::speech
