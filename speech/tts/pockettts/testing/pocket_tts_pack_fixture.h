#pragma once

// Test-only builders of a PocketTTS language pack's data files: a SentencePiece model over
// single letters, digits and a few marks (ids by the order of tinyPocketPieces()), raw float
// files, and voice files in the safetensors format with `layers` attention-cache layers of `S`
// positions. Test code only.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace korvane::speech::testing {

// "<unk>", then "▁", then "▁a" ... "▁z", "a" ... "z", "0" ... "9" and ".,!?'-".
std::vector<std::string> tinyPocketPieces();
// The bytes of a SentencePiece model holding `pieces` (all scored -1, longer pieces better).
std::string sentencePieceModel(const std::vector<std::string>& pieces);
std::string floatBytes(const std::vector<float>& values);

struct TinyVoiceOptions {
    int layers = 6;
    std::int64_t positions = 4;
    // Every cache value of layer l is cacheValue + l.
    float cacheValue = 0.5f;
    std::int64_t offset = 4;
};
std::string tinyVoiceFile(const TinyVoiceOptions& options = {});

struct TinyConstantsOptions {
    bool withBosBeforeVoice = true;
    // Rows of the text embedding table; row r holds r / 1000 in every value.
    int embeddingRows = 80;
};
// Writes <languageFolder>/constants_bin with the four constants files and "alba.safetensors".
void writeTinyConstants(const std::filesystem::path& languageFolder,
                        const TinyConstantsOptions& options = {},
                        const TinyVoiceOptions& voice = {});

}  // namespace korvane::speech::testing
