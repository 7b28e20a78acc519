#include "speech/tts/kokoro/kokoro_ane_error.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

namespace korvane::speech {

namespace {

std::string_view kokoroAneErrorCode(KokoroAneError::Kind kind) {
    using Kind = KokoroAneError::Kind;
    switch (kind) {
        case Kind::modelNotLoaded:
            return "kokoro-ane.model-not-loaded";
        case Kind::downloadFailed:
            return "kokoro-ane.download-failed";
        case Kind::vocabMissing:
            return "kokoro-ane.vocab-missing";
        case Kind::vocabParseFailed:
            return "kokoro-ane.vocab-parse-failed";
        case Kind::voicePackMissing:
            return "kokoro-ane.voice-pack-missing";
        case Kind::voiceNotFound:
            return "kokoro-ane.voice-not-found";
        case Kind::invalidVoicePack:
            return "kokoro-ane.invalid-voice-pack";
        case Kind::phonemeSequenceTooLong:
            return "kokoro-ane.phoneme-sequence-too-long";
        case Kind::inputProcessingFailed:
            return "kokoro-ane.input-processing-failed";
        case Kind::acousticFramesExceedCap:
            return "kokoro-ane.acoustic-frames-exceed-cap";
        case Kind::predictionFailed:
            return "kokoro-ane.prediction-failed";
        case Kind::unexpectedOutputShape:
            return "kokoro-ane.unexpected-output-shape";
        case Kind::nonFiniteModelOutput:
            return "kokoro-ane.non-finite-model-output";
        case Kind::audioConversionFailed:
            return "kokoro-ane.audio-conversion-failed";
    }
    return "kokoro-ane";
}

}  // namespace

KokoroAneError KokoroAneError::modelNotLoaded(std::string_view name) {
    return {Kind::modelNotLoaded,
            fmt::format("KokoroAne model '{}' not loaded. Call initialize() first.", name)};
}

KokoroAneError KokoroAneError::downloadFailed(std::string_view text) {
    return {Kind::downloadFailed, fmt::format("KokoroAne download failed: {}", text)};
}

KokoroAneError KokoroAneError::vocabMissing(const std::filesystem::path& file) {
    return {Kind::vocabMissing,
            fmt::format("KokoroAne vocab.json not found at {}.", file.string())};
}

KokoroAneError KokoroAneError::vocabParseFailed(const std::filesystem::path& file,
                                                std::string_view detail) {
    return {Kind::vocabParseFailed,
            fmt::format("KokoroAne vocab.json at {} is malformed: {}", file.string(), detail)};
}

KokoroAneError KokoroAneError::voicePackMissing(const std::filesystem::path& file) {
    return {Kind::voicePackMissing,
            fmt::format("KokoroAne voice pack not found at {}.", file.string())};
}

KokoroAneError KokoroAneError::voiceNotFound(std::string_view voice, std::string_view variant,
                                             std::span<const std::string_view> available) {
    return {Kind::voiceNotFound,
            fmt::format("KokoroAne voice '{}' is not available for the {} variant. Available: {}",
                        voice, variant, fmt::join(available, ", "))};
}

KokoroAneError KokoroAneError::invalidVoicePack(std::string_view text) {
    return {Kind::invalidVoicePack, fmt::format("KokoroAne voice pack is invalid: {}", text)};
}

KokoroAneError KokoroAneError::phonemeSequenceTooLong(std::int64_t count) {
    return {Kind::phonemeSequenceTooLong,
            fmt::format("KokoroAne phoneme sequence has {} characters (max 510).", count)};
}

KokoroAneError KokoroAneError::inputProcessingFailed(std::string_view text) {
    return {Kind::inputProcessingFailed,
            fmt::format("KokoroAne input processing failed: {}", text)};
}

KokoroAneError KokoroAneError::acousticFramesExceedCap(std::int64_t frames, std::int64_t cap) {
    return {Kind::acousticFramesExceedCap,
            fmt::format("KokoroAne PostAlbert produced T_a={} frames > MAX_FRAMES={}. Chunk the "
                        "input.",
                        frames, cap)};
}

KokoroAneError KokoroAneError::predictionFailed(std::string_view stage,
                                                std::string_view underlying) {
    return {Kind::predictionFailed,
            fmt::format("KokoroAne stage '{}' failed: {}", stage, underlying)};
}

KokoroAneError KokoroAneError::unexpectedOutputShape(std::string_view stage,
                                                     std::string_view expected,
                                                     std::string_view got) {
    return {Kind::unexpectedOutputShape,
            fmt::format("KokoroAne stage '{}' returned unexpected shape (expected {}, got {}).",
                        stage, expected, got)};
}

KokoroAneError KokoroAneError::nonFiniteModelOutput(std::string_view stage,
                                                    std::string_view output) {
    return {Kind::nonFiniteModelOutput,
            fmt::format("KokoroAne stage '{}' returned non-finite values in '{}': the model did "
                        "not run correctly on this computer's processor.",
                        stage, output)};
}

KokoroAneError KokoroAneError::audioConversionFailed(std::string_view text) {
    return {Kind::audioConversionFailed,
            fmt::format("KokoroAne audio conversion failed: {}", text)};
}

Error KokoroAneError::toError() const {
    return Error{std::string(kokoroAneErrorCode(kind)), message};
}

bool KokoroAneError::matches(const Error& error, Kind kind) {
    return error.code == kokoroAneErrorCode(kind);
}

}  // namespace korvane::speech
