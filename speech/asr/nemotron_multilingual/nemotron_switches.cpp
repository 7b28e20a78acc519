#include "speech/asr/nemotron_multilingual/nemotron_switches.h"

#include <charconv>
#include <memory>
#include <mutex>

#include "core/text/ascii_text.h"

namespace korvane::speech {

namespace {

struct TuningSlot {
    std::once_flag once;
    NemotronTuning value;
};

std::unique_ptr<TuningSlot>& tuningSlot() {
    static std::unique_ptr<TuningSlot> slot = std::make_unique<TuningSlot>();
    return slot;
}

}  // namespace

std::optional<float> parseFloatSwitch(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    auto format = std::chars_format::general;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        format = std::chars_format::hex;
        text.remove_prefix(2);
    }
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    float value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, format);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::int64_t> parseIntegerSwitch(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (text.front() == '-' && text.size() < 2)
        return std::nullopt;
    return value;
}

bool isExplicitlyDisabled(const std::optional<std::string>& value) {
    if (!value)
        return false;
    const std::string lowered = asciiLowercased(*value);
    return lowered == "0" || lowered == "false" || lowered == "no";
}

NemotronTuning NemotronTuning::read(const Environment& environment) {
    NemotronTuning tuning;
    if (const auto text = environment("TAMBERLUNE_VAD_RMS_THRESHOLD")) {
        const auto value = parseFloatSwitch(*text);
        tuning.vadRmsThreshold = value && *value > 0.0f && *value < 1.0f ? *value : 0.0f;
    }
    if (const auto text = environment("TAMBERLUNE_VAD_HANGOVER_CHUNKS")) {
        const auto value = parseIntegerSwitch(*text);
        tuning.vadHangoverChunks = value && *value >= 1 ? *value : 2;
    }
    const auto rescueSwitch = environment("TAMBERLUNE_DISABLE_BLANK_RESCUE");
    tuning.isBlankRescueEnabled = !rescueSwitch || isExplicitlyDisabled(rescueSwitch);
    if (const auto text = environment("TAMBERLUNE_RESCUE_RMS_THRESHOLD"))
        tuning.rescueRmsThreshold = parseFloatSwitch(*text).value_or(0.0025f);
    if (const auto text = environment("TAMBERLUNE_BIAS_LOG"))
        tuning.biasLog = !text->empty() && *text != "0" && asciiLowercased(*text) != "false";
    return tuning;
}

const NemotronTuning& nemotronTuning(const Environment& environment) {
    TuningSlot& slot = *tuningSlot();
    std::call_once(slot.once, [&] { slot.value = NemotronTuning::read(environment); });
    return slot.value;
}

void resetNemotronTuningForTest() {
    tuningSlot() = std::make_unique<TuningSlot>();
}

}  // namespace korvane::speech
