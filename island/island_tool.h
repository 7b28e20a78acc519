#pragma once

// IslandTool and IslandToolGroup: the island's tools in their groups, with each tool's display
// name. The island subsystem builds the tools; this header is the vocabulary the program's other
// windows (About, onboarding) share with it. Plain values, any thread.

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "core/localized.h"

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
inline constexpr std::array<const char*, 15> kIslandToolTitles = {
    localizable("IslandTool", "Dictate"),      localizable("IslandTool", "AI Assistant"),
    localizable("IslandTool", "Microphone"),   localizable("IslandTool", "Recognize Song"),
    localizable("IslandTool", "Stopwatch"),    localizable("IslandTool", "Timer"),
    localizable("IslandTool", "Screenshot"),   localizable("IslandTool", "Screen Recording"),
    localizable("IslandTool", "Color Picker"), localizable("IslandTool", "Camera Mirror"),
    localizable("IslandTool", "Keep Awake"),   localizable("IslandTool", "Lock Keyboard"),
    localizable("IslandTool", "Focus"),        localizable("IslandTool", "Lock Screen"),
    localizable("IslandTool", "Pin"),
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

// The tool's display name, in the interface language.
inline std::string islandToolTitle(IslandTool tool) {
    return localized("IslandTool", internal::kIslandToolTitles[static_cast<std::size_t>(tool)]);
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
