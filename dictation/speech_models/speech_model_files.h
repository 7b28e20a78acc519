#pragma once

// How each speech engine's files reach the disk: through the speech package's model-hub
// downloads (resume, stall watchdog, validation) into its models folder, or, for the system
// analyser, through the platform's speech-asset installer. The speech-model manager calls these
// with the engine of a catalogue entry.
//
// Blocking: run on a worker. Progress is the fraction done (0...1), reported from any thread.
// Cancelling `context.cancellation` stops a hub download with an error.

#include <filesystem>
#include <functional>

#include "core/result.h"
#include "dictation/model_engine.h"
#include "speech/hub/hub_http.h"

namespace korvane {

namespace platform {
class SpeechAnalyzer;
}

struct SpeechModelFileSources {
    // The speech package's models folder (<data home>/Tamberlune/Models).
    std::filesystem::path modelsRoot;
    // The hub to fetch from, with the cancellation of this download.
    speech::HubContext context;
    // The system analyser, for the platform engine.
    platform::SpeechAnalyzer* analyzer = nullptr;
    // The user's locale, from which the default speech locale is chosen.
    std::string currentLocale;
};

// Parakeet Ultra (version ultra, default encoder), SenseVoice Small int8 (with its vocabulary;
// nothing fetched when present), the multilingual streaming model's 2240 ms variant, or the
// platform's speech assets of the default speech locale.
Result<void> downloadSpeechModelFiles(ModelEngine engine, const SpeechModelFileSources& sources,
                                      const std::function<void(double)>& progress);

// Whether the model hub answers: one HEAD request to its root address (through the hub's proxy)
// with a 10-second limit; true for a status from 200 to 399, false for any other answer or none.
bool isModelServerReachable(const speech::HubContext& context = {});

}  // namespace korvane
