#pragma once

// A tiny English grapheme-to-phoneme model for tests: "g2p_vocab.json" maps the letters a to z to
// the ids 4 to 29 (1 begin, 2 end, 3 unknown), and each id to a phoneme (most letters to
// themselves; a, e, i and o to "æ", "ə", "ɪ" and "O", the lexicons' shorthand for "oʊ"). The
// encoder and decoder are compiled folders the real runtime executes: the encoder one-hot codes
// the ids, and the decoder's scores at step n pick the id at input position n, so the model
// answers each known letter's phoneme in order and stops at the end id. Test code only.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace korvane::speech::testing {

class LoopbackHub;

// The three assets by their path in the "kokoro" folder, compiled folders file by file.
std::vector<std::pair<std::string, std::string>> tinyG2PAssets();

// Writes the assets into `kokoroFolder`.
void writeTinyG2PAssets(const std::filesystem::path& kokoroFolder);

// Puts the assets on the hub in the Kokoro repository.
void publishTinyG2PAssets(LoopbackHub& hub);

// What the model answers for a lower-case word: each letter's phoneme, joined.
std::string tinyG2PPronunciation(const std::string& word);

}  // namespace korvane::speech::testing
