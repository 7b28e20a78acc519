#pragma once

// PocketTtsConstantsLoader: reads the plain data files of a PocketTTS language pack's
// "constants_bin" folder: the begin-of-sequence latent (32 floats), the text embedding table
// (rows of 1024 floats), the SentencePiece tokenizer, the optional vector that goes in front of a
// cloned voice (1024 floats), and the shipped voices, each a precomputed attention-cache snapshot
// in the safetensors format, read by its own small reader. Raw ".bin" files are headerless
// little-endian 32-bit floats.
//
// Every read is bounded by the file: a safetensors entry whose offsets are negative, overflow or
// run past the end, and an offset tensor shorter than its 8-byte value, are refused instead of
// read. Stateless and synchronous; any thread. Results are values the caller owns.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "speech/tts/frontend/sentence_piece_tokenizer.h"

namespace korvane::speech {

struct PocketTtsConstantsBundle {
    std::vector<float> bosEmbedding;
    // Row r (1024 values) embeds token id r.
    std::vector<float> textEmbedTable;
    SentencePieceTokenizer tokenizer;
    std::optional<std::vector<float>> bosBeforeVoice;
};

struct PocketTtsVoiceCacheSnapshot {
    struct LayerCache {
        // Shape [2, 1, S, 16, 64]: S x 1024 keys, then S x 1024 values.
        std::vector<float> cache;
        std::int64_t offset = 0;
        bool operator==(const LayerCache&) const = default;
    };
    std::vector<LayerCache> layers;
    std::int64_t cacheSeqLen = 0;
    bool operator==(const PocketTtsVoiceCacheSnapshot&) const = default;
};

// A shipped voice has a snapshot and no prompt; a cloned voice has prompt frames (1024 values
// each) and no snapshot.
struct PocketTtsVoiceData {
    std::vector<float> audioPrompt;
    std::int64_t promptLength = 0;
    std::optional<PocketTtsVoiceCacheSnapshot> cacheSnapshot;
    bool operator==(const PocketTtsVoiceData&) const = default;
};

struct PocketTtsLoadError {
    enum class Kind { fileNotFound, invalidSize, malformed, tokenizerLoadFailed, readFailed };
    Kind kind = Kind::malformed;
    std::string message;
    // invalidSize only.
    std::int64_t expected = 0;
    std::int64_t actual = 0;
    // readFailed: the file system's error, passed on as it is.
    Error readError;

    // The message (with the two numbers for invalidSize); readFailed gives the file error's text.
    std::string description() const;
    // "pockettts.constants.<kind>" with description(); readFailed gives the file error itself.
    Error toError() const;
};

template <class T>
using PocketTtsLoadResult = Result<T, PocketTtsLoadError>;

struct SafetensorsTensor {
    std::string dtype;
    std::vector<std::int64_t> shape;
    // Absolute position of the data in the file, and its length; always inside the file.
    std::int64_t byteOffset = 0;
    std::int64_t byteCount = 0;
};

namespace PocketTtsConstantsLoader {

// The bundle of `languageFolder`/constants_bin.
PocketTtsLoadResult<PocketTtsConstantsBundle> load(const std::filesystem::path& languageFolder);

// A shipped voice from constants_bin/<name>.safetensors, the name kept to letters, numbers and
// "_".
PocketTtsLoadResult<PocketTtsVoiceData> loadVoice(std::string_view voiceName,
                                                  const std::filesystem::path& languageFolder);

// Exactly `expectedCount` floats (1 to 3 trailing bytes are ignored).
PocketTtsLoadResult<std::vector<float>> loadFloatArray(const std::filesystem::path& file,
                                                       std::int64_t expectedCount,
                                                       std::string_view name);
// Whole rows of `rowWidth` floats.
PocketTtsLoadResult<std::vector<float>> loadFloatMatrix(const std::filesystem::path& file,
                                                        std::int64_t rowWidth,
                                                        std::string_view name);
// 1024 floats when constants_bin/bos_before_voice.bin exists, none when it does not.
PocketTtsLoadResult<std::optional<std::vector<float>>> loadBosBeforeVoice(
    const std::filesystem::path& constantsFolder);

using SafetensorsMap = std::map<std::string, SafetensorsTensor>;
PocketTtsLoadResult<SafetensorsMap> parseSafetensors(std::string_view bytes, std::string_view name);
// The snapshot held in a voice file's bytes, and the same read from a file.
PocketTtsLoadResult<PocketTtsVoiceCacheSnapshot> parseCacheSnapshot(std::string_view bytes,
                                                                    std::string_view name);
PocketTtsLoadResult<PocketTtsVoiceCacheSnapshot> loadCacheSnapshot(
    const std::filesystem::path& file, std::string_view name);

// The voice name with only letters, numbers (in the Unicode sense) and "_" kept.
std::string sanitizedVoiceName(std::string_view voiceName);

}  // namespace PocketTtsConstantsLoader

}  // namespace korvane::speech
