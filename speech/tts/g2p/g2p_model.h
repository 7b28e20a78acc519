#pragma once

// G2PModel: one English word that no pronunciation lexicon knows turned into phoneme symbols by a
// pair of compiled models, a BART-style encoder over the word's graphemes and a decoder that
// emits one phoneme id per step (greedy, at most 64 steps). Its files lie in the folder "kokoro"
// of the synthesis cache's "Models" folder (TtsCacheDirectory), put there by the synthesis back
// ends' asset downloads: "g2p_vocab.json" (the grapheme and phoneme tables and the begin, end and
// unknown ids), "G2PEncoder.mlmodelc" and "G2PDecoder.mlmodelc" (loaded CPU-only).
//
// A model is a serial executor: its calls run one at a time (a lock), from any thread. The shared
// instance, made on first use, serves every front end of the process; once loaded it stays
// loaded. Loading failures are G2PModelError (missing files, a vocabulary of the wrong shape) or
// the file, JSON and model errors underneath, unchanged. With the variable "CI" set in its
// environment, phonemize() answers none instead of a loading failure. Logs under the subsystem
// "com.tamberlune.tts", category "G2PModel"; words appear only as private values.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/result.h"
#include "speech/app_logger.h"
#include "speech/environment.h"

namespace korvane::platform::ml {
class Model;
}

namespace korvane::speech {

class G2PModel {
public:
    struct G2PModelError {
        enum class Kind {
            vocabLoadFailed,
            modelLoadFailed,
            encoderPredictionFailed,
            decoderPredictionFailed,
        };
        Kind kind;
        std::string detail;

        // "Failed to load G2P g2p_vocab.json: <detail>", "Failed to load G2P CoreML model:
        // <detail>", "G2P encoder prediction failed.", "G2P decoder prediction failed.".
        std::string description() const;
        // Codes "g2p.vocab-load-failed" and so on.
        Error toError() const;
        static bool matches(const Error& error, Kind kind);
    };

    // Decoding stops after this many emitted ids.
    static constexpr int kMaximumSteps = 64;
    static constexpr std::size_t kMaximumVocabularyBytes = 16u << 20;

    explicit G2PModel(Environment environment = processEnvironment());
    ~G2PModel();
    G2PModel(const G2PModel&) = delete;
    G2PModel& operator=(const G2PModel&) = delete;

    static G2PModel& shared();

    // <TtsCacheDirectory base>/Models/kokoro.
    static Result<std::filesystem::path> assetFolder();

    // Loads the vocabulary and both models unless they are loaded.
    Result<void> ensureLoaded();
    // The word's phoneme symbols, or none when nothing remains after decoding.
    Result<std::optional<std::vector<std::string>>> phonemize(std::string_view word);

    bool isLoadedForTest() const;

private:
    Result<void> ensureLoadedLocked();
    Result<std::optional<std::vector<std::string>>> decode(std::string_view word);

    const Environment environment_;
    const AppLogger logger_{"com.tamberlune.tts", "G2PModel"};
    mutable std::mutex executor_;
    std::optional<std::unordered_map<std::string, std::int32_t>> graphemeToId_;
    std::optional<std::unordered_map<std::int64_t, std::string>> idToPhoneme_;
    std::int64_t bosTokenId_ = 1;
    std::int64_t eosTokenId_ = 2;
    std::int64_t unkTokenId_ = 3;
    std::shared_ptr<platform::ml::Model> encoder_;
    std::shared_ptr<platform::ml::Model> decoder_;
};

}  // namespace korvane::speech
