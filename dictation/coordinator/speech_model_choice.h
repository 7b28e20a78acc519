#pragma once

// SpeechModelChoice: what dictation needs to know of the selected speech model. A plain value.

#include <string>

#include "dictation/model_engine.h"

namespace korvane {

struct SpeechModelChoice {
    ModelEngine engine = ModelEngine::pocketSphinx;
    // Display name, also stored in the history.
    std::string name;
    bool downloaded = true;
    bool supportsStreaming = false;
};

}  // namespace korvane
