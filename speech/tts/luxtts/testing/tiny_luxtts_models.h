#pragma once

// Tiny LuxTTS models for tests and benchmarks: the text encoder and decoder of a variant and the
// two vocoders written as compiled folders whose ML programs the real runtime executes, with the
// inputs, outputs and fixed shapes of the real ones and small deterministic functions of them:
//
//   text encoder  "tokens" int32 [1, 256] -> "token_embeds" [1, 256, 100]: id x (0.01 + 0.001 c)
//   decoder       -> "v" [1, 1024, 100]: text_condition + speech_condition - x + t
//   vocoder       "mel" [1, 100, bucket] -> "audio" [1, 512 bucket]: 0.5 sin of the band mean,
//                 tiled
//
// plus a "tokens.txt" of the IPA symbols the English front end writes and a "config.json".
// Test code only.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace korvane::speech::testing {

class LoopbackHub;

// Relative path in the repository -> bytes.
using TinyLuxTtsFiles = std::vector<std::pair<std::string, std::string>>;

// Every file of the repository for `variant`.
TinyLuxTtsFiles tinyLuxTtsRepository(const std::string& variant = "gpu");
// "tokens.txt": "_" 0, then one id per symbol.
std::string tinyLuxTtsTokens();

void writeTinyLuxTtsRepository(const std::filesystem::path& repoFolder,
                               const TinyLuxTtsFiles& files);
void publishTinyLuxTtsRepository(LoopbackHub& hub, const TinyLuxTtsFiles& files);

}  // namespace korvane::speech::testing
