#pragma once

// AsrLoadedBundle: what a recogniser's loadModels() and cleanup() change together: the bundle, the
// four models a window pass runs, the vocabulary and the punctuation ids. Immutable once made; the
// recogniser swaps whole snapshots under its lock, so a transcription keeps the one it started
// with while another thread loads or releases models.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "platform/ml/model.h"
#include "speech/asr/models/asr_models.h"
#include "speech/asr/token_vocabulary.h"

namespace korvane::speech {

struct AsrLoadedBundle {
    std::optional<AsrModels> models;
    std::shared_ptr<platform::ml::Model> preprocessor;
    // Null when the bundle's encoder lives in the preprocessor.
    std::shared_ptr<platform::ml::Model> encoder;
    std::shared_ptr<platform::ml::Model> decoder;
    std::shared_ptr<platform::ml::Model> joint;
    std::shared_ptr<const TokenVocabulary> vocabulary;
    std::set<std::int64_t> punctuationTokenIds;

    // No models: an empty vocabulary and the default punctuation ids.
    static std::shared_ptr<const AsrLoadedBundle> empty();
    // The bundle's models, its vocabulary and the ids of its sentence-ending pieces.
    static std::shared_ptr<const AsrLoadedBundle> fromModels(const AsrModels& models);
    // The models let go; the vocabulary and punctuation ids stay.
    std::shared_ptr<const AsrLoadedBundle> released() const;

    // Decoder and joint present, and the preprocessor (with the encoder when the bundle splits
    // its front end).
    bool isAvailable() const;
};

}  // namespace korvane::speech
