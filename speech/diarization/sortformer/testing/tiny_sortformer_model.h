#pragma once

// A tiny stand-in for the streaming Sortformer model, a real program the model runtime executes
// (see speech/diarization/testing/tiny_streaming_head.h), with the geometry of a configuration
// and its classifier fitted to the calibration speech of twoVoiceConversation() on the
// Sortformer's own log-mel frames. Test code only.

#include <filesystem>
#include <nlohmann/json.hpp>

#include "speech/diarization/sortformer/sortformer_config.h"

namespace korvane::speech::testing {

// The compiled folder at `folder`; `metadata` becomes its creator metadata.
void writeTinySortformerModel(const std::filesystem::path& folder,
                              const SortformerConfig& config = SortformerConfig::defaults(),
                              const nlohmann::json& metadata = nlohmann::json::object());

// {"chunk_len": "6", ...} of a configuration, as an exported model carries it.
nlohmann::json sortformerExportMetadata(const SortformerConfig& config);

}  // namespace korvane::speech::testing
