#pragma once

// RecordingHUDMode: what the recording HUD's main indicator shows: the level bars of a running
// recording, the pulsing dots of the text being made, or a message capsule. A plain value.

#include <string>

namespace korvane {

struct RecordingHUDMode {
    enum class Kind { message, recording, processing };

    Kind kind = Kind::recording;
    // The message's text (message only), shown as it stands.
    std::string text;

    static RecordingHUDMode message(std::string text) { return {Kind::message, std::move(text)}; }
    static RecordingHUDMode recording() { return {Kind::recording, {}}; }
    static RecordingHUDMode processing() { return {Kind::processing, {}}; }

    bool operator==(const RecordingHUDMode&) const = default;
};

}  // namespace korvane
