#pragma once

// A tiny multilingual byte-level G2P model for tests: compiled folders the real runtime executes,
// whose decoder answers, at step m, the prompt byte m positions past the 7-byte "<fra>: " prefix
// and then the end id, so the model spells a French word back as its own characters. Test code
// only.

#include <filesystem>

namespace korvane::speech::testing {

// Writes "MultilingualG2PEncoder.mlmodelc" and "MultilingualG2PDecoder.mlmodelc" into
// `kokoroFolder`.
void writeTinyMultilingualG2PModels(const std::filesystem::path& kokoroFolder);

}  // namespace korvane::speech::testing
