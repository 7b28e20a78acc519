#include "settings/assistant/assistant_settings.h"

#include "settings/storage/settings_load.h"

namespace korvane {
namespace {

std::optional<SettingPoint> anchorOf(const SettingsReader& read) {
    const auto numbers = read.numberList("assistantPanelAnchor");
    return numbers ? pointFromPair(*numbers) : std::nullopt;
}

std::optional<SettingSize> sizeOf(const SettingsReader& read, std::string_view key) {
    const auto numbers = read.numberList(key);
    return numbers ? std::optional(sizeFromNumbers(*numbers)) : std::nullopt;
}

}  // namespace

AssistantSettings::AssistantSettings(const SettingsLoad& load)
    : assistantLanguage(load.text("assistantLanguage", load.systemLanguageCode)),
      assistantPanelOpacity(load.number("assistantPanelOpacity", 0.9)),
      assistantPanelAnchor(load.with<PlainSetting<std::optional<SettingPoint>>>(
          "assistantPanelAnchor", anchorOf(load.read))),
      assistantInputDeviceUID(load.text("assistantInputDeviceUID", "")),
      assistantOutputDeviceUID(load.text("assistantOutputDeviceUID", "")),
      assistantEchoCancellation(load.flag("assistantEchoCancellation", true)),
      assistantAutoAnswer(load.flag("assistantAutoAnswer", false)),
      assistantCaptureTarget(load.enumeration("assistantCaptureTarget",
                                              ScreenshotTargetKind::screen,
                                              screenshotTargetKindFromRawValue)),
      assistantTemplates(load.listKeepingUnreadable<AssistantTemplate>("assistantTemplates")),
      assistantTemplateID(load.text("assistantTemplateID", "")),
      assistantSessionHistoryEnabled(load.flag("assistantSessionHistoryEnabled", true)),
      assistantSessionRetention(load.enumeration("assistantSessionRetention",
                                                 AssistantSessionRetention::forever,
                                                 assistantSessionRetentionFromRawValue)),
      assistantSidebarVisible(load.flag("assistantSidebarVisible", false)),
      assistantCompactMode(load.flag("assistantCompactMode", false)),
      assistantSidebarWidth(load.number("assistantSidebarWidth", 250)),
      assistantTranscriptWidth(load.number("assistantTranscriptWidth", 280)),
      assistantTranscriptCollapsed(load.flag("assistantTranscriptCollapsed", false)),
      assistantPanelSize(load.with<PlainSetting<std::optional<SettingSize>>>(
          "assistantPanelSize", sizeOf(load.read, "assistantPanelSize"))),
      assistantCompactPanelSize(load.with<PlainSetting<std::optional<SettingSize>>>(
          "assistantCompactPanelSize", sizeOf(load.read, "assistantCompactPanelSize"))),
      assistantAnswerTextSize(load.number("assistantAnswerTextSize", 13)),
      assistantLabelColors(load.json<AssistantLabelColors>("assistantLabelColors")) {}

// The JSON forms these settings are stored in (json_data.h).
template platform::PlistData encodeJsonData(const std::vector<AssistantTemplate>&);
template Result<std::vector<AssistantTemplate>> decodeJsonData<std::vector<AssistantTemplate>>(
    const platform::PlistData&);
template platform::PlistData encodeJsonData(const AssistantLabelColors&);
template Result<AssistantLabelColors> decodeJsonData<AssistantLabelColors>(
    const platform::PlistData&);

}  // namespace korvane
