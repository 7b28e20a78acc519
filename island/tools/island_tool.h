#pragma once

// IslandTool and IslandToolGroup: the island's tools in their groups, with each tool's stored
// name, display name and symbol name. The island subsystem builds the tools; this header is the
// vocabulary the program's other windows (About, onboarding) share with it. Plain values, any
// thread.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/localized.h"
#include "island/island_features.h"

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

inline constexpr std::array<IslandTool, 15> kAllIslandTools = {
    IslandTool::dictate,      IslandTool::assistant,       IslandTool::microphone,
    IslandTool::recognizeSong, IslandTool::stopwatch,      IslandTool::timer,
    IslandTool::screenshot,   IslandTool::screenRecording, IslandTool::colorPicker,
    IslandTool::cameraMirror, IslandTool::keepAwake,       IslandTool::keyboardLock,
    IslandTool::focus,        IslandTool::lockScreen,      IslandTool::pin,
};

inline constexpr std::array<IslandToolGroup, 4> kAllIslandToolGroups = {
    IslandToolGroup::sound, IslandToolGroup::time, IslandToolGroup::capture, IslandToolGroup::mac};

namespace internal {
inline constexpr std::array<std::string_view, 15> kIslandToolRawValues = {
    "dictate",
    "assistant",
    "microphone",
    "recognizeSong",
    "stopwatch",
    "timer",
    "screenshot",
    "screenRecording",
    "colorPicker",
    "cameraMirror",
    "keepAwake",
    "keyboardLock",
    "focus",
    "lockScreen",
    "pin",
};
inline constexpr std::array<std::string_view, 15> kIslandToolSymbols = {
    "waveform",
    "bubble.left.and.text.bubble.right",
    "mic",
    "shazam.logo.fill",
    "stopwatch",
    "timer",
    "camera.viewfinder",
    "record.circle",
    "eyedropper",
    "web.camera",
    "cup.and.saucer",
    "keyboard",
    "moon.fill",
    "lock",
    "pin",
};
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

// The tool's stored name, as tools are stored and exchanged.
constexpr std::string_view islandToolRawValue(IslandTool tool) {
    return internal::kIslandToolRawValues[static_cast<std::size_t>(tool)];
}

// The tool stored under `raw` (exactly, case included); none for any other text.
constexpr std::optional<IslandTool> islandToolFromRawValue(std::string_view raw) {
    for (IslandTool tool : kAllIslandTools) {
        if (islandToolRawValue(tool) == raw) return tool;
    }
    return std::nullopt;
}

// The tool's symbol name (resolved to artwork through the symbol map).
constexpr std::string_view islandToolSymbol(IslandTool tool) {
    return internal::kIslandToolSymbols[static_cast<std::size_t>(tool)];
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

// The tools of a group the island offers with `features`: without song recognition when it is not
// offered.
std::vector<IslandTool> islandToolsOf(IslandToolGroup group, const IslandFeatures& features);

}  // namespace korvane
