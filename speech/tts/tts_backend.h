#pragma once

// TtsBackend: names the speech package's synthesis back ends with one value, so that callers can
// tell them apart; it carries no link to their managers, which callers create and call directly.
// TtsConstants: the package-wide default voice, the Kokoro English default "af_heart". Plain
// values; any thread.

#include <cstdint>
#include <string_view>

namespace korvane::speech {

enum class TtsBackend : std::uint8_t {
    pocketTts,
    kokoroAne,
    styletts2,
    supertonic3,
    luxtts,
    neuTts,
    velmora,
    chatterbox,
    chatterboxNano,
};

namespace TtsConstants {
inline constexpr std::string_view defaultVoice = "af_heart";
}  // namespace TtsConstants

}  // namespace korvane::speech
