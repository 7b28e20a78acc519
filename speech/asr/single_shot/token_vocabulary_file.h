#pragma once

// The token vocabulary of the single-shot bundles (SenseVoice, Paraformer): "vocab.json" in the
// bundle's folder, a JSON array of token texts (id = position) or a JSON object from decimal id
// texts to token texts (other keys skipped), parsed by parseVocabularyJson(). A file that cannot
// be read passes on the read error; any other content, text that is not JSON or is cut short
// included, is ASRError::processingFailed "Failed to parse vocab.json (expected array or dict)".
// Blocking file read; safe from any thread.

#include <filesystem>

#include "core/result.h"
#include "speech/asr/token_vocabulary.h"

namespace korvane::speech {

inline constexpr std::string_view kTokenVocabularyFileName = "vocab.json";

Result<TokenVocabulary> readTokenVocabularyFile(const std::filesystem::path& folder);

}  // namespace korvane::speech
