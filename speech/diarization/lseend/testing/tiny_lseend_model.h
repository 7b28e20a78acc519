#pragma once

// A tiny stand-in for an LS-EEND model, written as a real program the model runtime executes: its
// metadata (snake_case keys under "config") gives 10 output frames of 0.1 s per call, 10 mel
// frames of 64 bands per output frame, 9 frames of context and a convolution delay of 2; three
// speaker slots, slot 0 voice A of twoVoiceConversation(), slot 1 voice B, slot 2 silent. The
// ToyVoiceClassifier, fitted to the calibration speech on the feature stream's own normalised
// log10-mel frames, gives each output frame's logits; the model's "cnn_window" state carries the
// last four frames' logits, so every output frame shows the frame two before it (the delay) and
// the smoothing reaches back across calls; "dec_scale" counts the calls. Test code only.

#include <filesystem>
#include <optional>
#include <string>

#include "speech/diarization/lseend/lseend_metadata.h"

namespace korvane::speech::testing {

// The metadata of the tiny model, and its "config" text.
LSEENDMetadata tinyLseendMetadata();
std::string tinyLseendConfigText();

// The compiled folder at `folder`; `config` replaces the metadata's text when given (and none
// is written when it is empty).
void writeTinyLseendModel(const std::filesystem::path& folder,
                          const std::optional<std::string>& config = tinyLseendConfigText());

}  // namespace korvane::speech::testing
