#pragma once

// NemotronMultilingualStreamingConfig: the shape of the multilingual streaming model, as its
// folder's "metadata.json" states it: audio and mel sizes of a chunk, the vocabulary and its blank
// id, the encoder and prediction-network widths, the encoder cache shapes, and the language
// prompts (a code-to-prompt-id dictionary and the token ids that are language tags). Plain value,
// safe to copy anywhere.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace korvane::speech {

struct NemotronMultilingualStreamingConfig {
    std::int64_t sampleRate = 16000;
    std::int64_t melFeatures = 128;
    std::int64_t chunkMelFrames = 112;
    std::int64_t chunkMs = 1120;
    std::int64_t preEncodeCache = 9;
    std::int64_t totalMelFrames = 121;
    std::int64_t vocabSize = 13087;
    std::int64_t blankIdx = 13087;
    std::int64_t encoderDim = 1024;
    std::int64_t decoderHidden = 640;
    std::int64_t decoderLayers = 2;
    std::vector<std::int64_t> cacheChannelShape{1, 24, 56, 1024};
    std::vector<std::int64_t> cacheTimeShape{1, 24, 1024, 8};
    std::int64_t numPrompts = 128;
    std::int64_t defaultPromptId = 101;
    std::map<std::string, std::int64_t, std::less<>> promptDictionary{{"auto", 101}};
    std::set<std::int64_t> langTagTokenIds;

    // Reads "metadata.json". A read or JSON error is passed on unchanged; a top level that is not
    // an object is ASRError::processingFailed("Invalid multilingual metadata.json format"). A key
    // that is absent or holds another type gives the field's default ("chunk_ms" defaults to ten
    // times the chunk's mel frames, "total_mel_frames" to them plus 9, "blank_idx" to
    // "vocab_size" when that holds an integer).
    static Result<NemotronMultilingualStreamingConfig> fromMetadata(
        const std::filesystem::path& metadataURL);

    // The prompt id of a language code: the default for no code or the empty code; else the first
    // of the code itself, the code with "_" read as "-", its two parts around the first "-" as
    // "ll-RR" (zh-hant-tw as zh-HANT-TW), and its first part lower-cased that the dictionary
    // holds; else the default.
    std::int64_t promptId(std::optional<std::string_view> languageCode) const;

    // Samples of one chunk: chunkMelFrames 10 ms hops of 160 samples.
    std::int64_t samplesPerChunk() const { return chunkMelFrames * 160; }

    // Refuses a configuration the recogniser cannot run safely: ids that do not fit a signed
    // 32-bit value (the blank, every prompt id, every language tag), sizes that are not positive
    // or so large that one array would not fit in memory, and a pre-encode cache outside the
    // encoder's mel input. ASRError::processingFailed naming the field.
    Result<void> checkUsable() const;

    bool operator==(const NemotronMultilingualStreamingConfig&) const = default;
};

}  // namespace korvane::speech
