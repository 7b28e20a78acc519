#pragma once

// IslandTool and IslandToolGroup: the island's tools in their groups, with each tool's display
// name. The island subsystem builds the tools; this header is the vocabulary the program's other
// windows (About, onboarding) share with it. Plain values, any thread.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace korvane {

enum class IslandTool {
    dictate,
    assistant,
    microphone,
    recognizeSong,
    stopwatch,
    timer,
    screenshot,
    screenRecording,
    colorPicker,
    cameraMirror,
    keepAwake,
    keyboardLock,
    focus,
    lockScreen,
    pin,
};

enum class IslandToolGroup { sound, time, capture, mac };

inline constexpr std::array<IslandToolGroup, 4> kAllIslandToolGroups = {
    IslandToolGroup::sound, IslandToolGroup::time, IslandToolGroup::capture, IslandToolGroup::mac};

namespace internal {
inline constexpr std::array<std::string_view, 15> kIslandToolTitles = {
    "Dictate",      "AI Assistant",  "Microphone", "Recognize Song",
    "Stopwatch",    "Timer",         "Screenshot", "Screen Recording",
    "Color Picker", "Camera Mirror", "Keep Awake", "Lock Keyboard",
    "Focus",        "Lock Screen",   "Pin",
};
inline constexpr std::array<IslandTool, 3> kSoundTools = {
    IslandTool::dictate, IslandTool::microphone, IslandTool::recognizeSong};
inline constexpr std::array<IslandTool, 2> kTimeTools = {IslandTool::stopwatch, IslandTool::timer};
inline constexpr std::array<IslandTool, 4> kCaptureTools = {
    IslandTool::screenshot, IslandTool::screenRecording, IslandTool::colorPicker,
    IslandTool::cameraMirror};
inline constexpr std::array<IslandTool, 4> kMacTools = {
    IslandTool::keepAwake, IslandTool::keyboardLock, IslandTool::focus, IslandTool::lockScreen};
}  // namespace internal

// The tool's display name. The program has no string tables yet, so this is the English text.
inline std::string islandToolTitle(IslandTool tool) {
    return std::string(internal::kIslandToolTitles[static_cast<std::size_t>(tool)]);
}

// The tools of a group, in the group's order.
constexpr std::span<const IslandTool> islandToolsOf(IslandToolGroup group) {
    switch (group) {
        case IslandToolGroup::sound:
            return internal::kSoundTools;
        case IslandToolGroup::time:
            return internal::kTimeTools;
        case IslandToolGroup::capture:
            return internal::kCaptureTools;
        case IslandToolGroup::mac:
            return internal::kMacTools;
    }
    return {};
}

}  // namespace korvane
