#include "app/about/about_pillar.h"

#include <algorithm>

#include "core/localized.h"
#include "dictation/quick_control.h"
#include "island/island_tab.h"
#include "island/tools/island_tool.h"

namespace korvane::app {

namespace {

std::string_view quickControlSymbol(QuickControl control) {
    switch (control) {
        case QuickControl::dictate: return "mic.fill";
        case QuickControl::translateDictation: return "globe";
        case QuickControl::cleanup: return "wand.and.sparkles";
        case QuickControl::correctSelection: return "checkmark.circle.fill";
        case QuickControl::editSelection: return "pencil.line";
        case QuickControl::translateSelection: return "character.bubble.fill";
    }
    return {};
}

std::string_view aboutToolSymbol(IslandTool tool) {
    switch (tool) {
        case IslandTool::dictate: return "mic.fill";
        case IslandTool::assistant: return "sparkles";
        case IslandTool::microphone: return "mic";
        case IslandTool::recognizeSong: return "shazam.logo.fill";
        case IslandTool::stopwatch: return "stopwatch";
        case IslandTool::timer: return "timer";
        case IslandTool::screenshot: return "camera.viewfinder";
        case IslandTool::screenRecording: return "record.circle";
        case IslandTool::colorPicker: return "eyedropper";
        case IslandTool::cameraMirror: return "web.camera";
        case IslandTool::keepAwake: return "cup.and.saucer";
        case IslandTool::keyboardLock: return "keyboard";
        case IslandTool::focus: return "moon.fill";
        case IslandTool::lockScreen: return "lock";
        case IslandTool::pin: return "pin";
    }
    return {};
}

// The island's pages in the groups the pillar shows them in, and what the pillar never shows
// (those have pillars or rows of their own).
constexpr std::array<IslandTab, 16> kPageGroups = {
    IslandTab::home,      IslandTab::chat,      IslandTab::meetings,  IslandTab::reminders,
    IslandTab::music,     IslandTab::weather,   IslandTab::wallpaper, IslandTab::clipboard,
    IslandTab::calculator, IslandTab::emoji,    IslandTab::apps,      IslandTab::downloads,
    IslandTab::system,    IslandTab::displays,  IslandTab::battery,   IslandTab::notifications,
};
constexpr std::array<IslandTab, 3> kExcludedPages = {IslandTab::home, IslandTab::chat,
                                                     IslandTab::meetings};
constexpr std::array<IslandTool, 3> kExcludedTools = {IslandTool::dictate, IslandTool::assistant,
                                                      IslandTool::pin};

template <class Container, class T>
bool contains(const Container& container, T value) {
    return std::find(container.begin(), container.end(), value) != container.end();
}

std::vector<AboutFeature> islandFeatures(const IslandFeatures& available) {
    std::vector<AboutFeature> features;
    for (IslandTab tab : kPageGroups) {
        if (contains(kExcludedPages, tab)) continue;
        if (tab == IslandTab::weather && !available.weather) continue;
        features.push_back({islandTabTitle(tab), std::string(islandTabSymbol(tab))});
    }
    for (IslandToolGroup group : kAllIslandToolGroups) {
        for (IslandTool tool : islandToolsOf(group)) {
            if (contains(kExcludedTools, tool)) continue;
            if (tool == IslandTool::recognizeSong && !available.recognizeSong) continue;
            features.push_back({islandToolTitle(tool), std::string(aboutToolSymbol(tool))});
        }
    }
    return features;
}

}  // namespace

std::string_view aboutPillarRawValue(AboutPillar pillar) {
    switch (pillar) {
        case AboutPillar::voice: return "voice";
        case AboutPillar::ai: return "ai";
        case AboutPillar::island: return "island";
    }
    return {};
}

std::optional<AboutPillar> aboutPillarFromRawValue(std::string_view raw) {
    for (AboutPillar pillar : kAllAboutPillars) {
        if (aboutPillarRawValue(pillar) == raw) return pillar;
    }
    return std::nullopt;
}

std::string aboutPillarTitle(AboutPillar pillar) {
    switch (pillar) {
        case AboutPillar::voice: return localized("AboutPillar", "Voice");
        case AboutPillar::ai: return localized("AboutPillar", "AI");
        case AboutPillar::island: return localized("AboutPillar", "Island");
    }
    return {};
}

std::string aboutPillarSubtitle(AboutPillar pillar) {
    switch (pillar) {
        case AboutPillar::voice:
            return localized("AboutPillar", "Dictate, translate and fix text in any app");
        case AboutPillar::ai:
            return localized("AboutPillar", "An assistant for calls, meeting notes and chat");
        case AboutPillar::island:
            return localized("AboutPillar", "Everyday desktop tools at the top of your screen");
    }
    return {};
}

std::string_view aboutPillarSymbol(AboutPillar pillar) {
    switch (pillar) {
        case AboutPillar::voice: return "waveform";
        case AboutPillar::ai: return "bubble.left.and.text.bubble.right.fill";
        case AboutPillar::island: return "capsule.fill";
    }
    return {};
}

AboutTint aboutPillarTint(AboutPillar pillar) {
    switch (pillar) {
        // The system palette's blue and cyan.
        case AboutPillar::voice: return {0.0, 122.0 / 255, 1.0, 1.0};
        case AboutPillar::ai: return {50.0 / 255, 173.0 / 255, 230.0 / 255, 1.0};
        case AboutPillar::island: return {0.3, 0.3, 0.3, 1.0};
    }
    return {};
}

std::vector<AboutFeature> aboutPillarFeatures(AboutPillar pillar, const IslandFeatures& available) {
    switch (pillar) {
        case AboutPillar::voice: {
            std::vector<AboutFeature> features;
            for (QuickControl control : kAllQuickControls) {
                features.push_back(
                    {quickControlTitle(control), std::string(quickControlSymbol(control))});
            }
            return features;
        }
        case AboutPillar::ai:
            return {{localized("AboutPillar", "Assist"), "wand.and.stars"},
                    {localized("AboutPillar", "Meeting Notes"), "list.clipboard"},
                    {localized("AboutPillar", "Chat"), "text.bubble"}};
        case AboutPillar::island: return islandFeatures(available);
    }
    return {};
}

}  // namespace korvane::app
