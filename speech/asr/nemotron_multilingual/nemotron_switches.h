#pragma once

// The environment switches of the multilingual streaming recogniser. Two kinds:
// - decoding switches, read through the manager's environment for every chunk or frame, so a
//   change takes effect at once: TAMBERLUNE_ENABLE_SMART_SPECULATIVE, TAMBERLUNE_DISABLE_TOKEN_
//   PREALLOC, TAMBERLUNE_DISABLE_TRIPLE_STAGE;
// - tuning values of the energy gate, the blank-span rescue and the bias log, read once per
//   process from the environment of whichever manager asks first, and kept (a test starts them
//   again with resetNemotronTuningForTest()).
// Each keeps its own parsing rule, as documented below. Safe from any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "speech/environment.h"

namespace korvane::speech {

inline constexpr std::string_view kSmartSpeculativeSwitch = "TAMBERLUNE_ENABLE_SMART_SPECULATIVE";
inline constexpr std::string_view kTokenPreallocSwitch = "TAMBERLUNE_DISABLE_TOKEN_PREALLOC";
inline constexpr std::string_view kTripleStageSwitch = "TAMBERLUNE_DISABLE_TRIPLE_STAGE";

struct NemotronTuning {
    // TAMBERLUNE_VAD_RMS_THRESHOLD: a number strictly between 0 and 1, else 0 (the gate off).
    float vadRmsThreshold = 0;
    // TAMBERLUNE_VAD_HANGOVER_CHUNKS: a decimal integer of at least 1, else 2.
    std::int64_t vadHangoverChunks = 2;
    // TAMBERLUNE_DISABLE_BLANK_RESCUE: on when unset or "0", "false" or "no" in any case.
    bool isBlankRescueEnabled = true;
    // TAMBERLUNE_RESCUE_RMS_THRESHOLD: any number, else 0.0025.
    float rescueRmsThreshold = 0.0025f;
    // TAMBERLUNE_BIAS_LOG: on for a non-empty value other than "0" and any case of "false".
    bool biasLog = false;

    static NemotronTuning read(const Environment& environment);
};

// The process's tuning, read from `environment` on the first call.
const NemotronTuning& nemotronTuning(const Environment& environment);
void resetNemotronTuningForTest();

// True when the value, lower-cased, is "0", "false" or "no"; false when absent.
bool isExplicitlyDisabled(const std::optional<std::string>& value);

// The number a text states in full (a point as the decimal mark whatever the locale, exponents
// and a leading "+" allowed, no white space), or none.
std::optional<float> parseFloatSwitch(std::string_view text);
// An optional single sign and one or more digits within the signed 64-bit range, or none.
std::optional<std::int64_t> parseIntegerSwitch(std::string_view text);

}  // namespace korvane::speech
