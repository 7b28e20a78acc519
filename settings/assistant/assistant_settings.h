#pragma once

// The settings of the assistant: its speech language, audio devices, automatic answers, what a
// screen capture takes, session templates and retention, and the geometry and look of its panel.
// The panel's anchor and sizes change on every drag, so they are plain settings: stored, but
// announced to no one. One group of AppSettings (app_settings.h); each key is the member's name.

#include <optional>
#include <string>
#include <vector>

#include "settings/assistant/assistant_label_colors.h"
#include "settings/assistant/assistant_session_retention.h"
#include "settings/assistant/assistant_template.h"
#include "settings/assistant/screenshot_target_kind.h"
#include "settings/storage/kept_aside_setting.h"
#include "settings/storage/setting.h"
#include "settings/storage/setting_geometry.h"

namespace korvane {

struct SettingsLoad;

struct AssistantSettings {
    explicit AssistantSettings(const SettingsLoad& load);

    Setting<std::string> assistantLanguage;  // speech language of live answers and chat
    Setting<double> assistantPanelOpacity;
    PlainSetting<std::optional<SettingPoint>> assistantPanelAnchor;
    Setting<std::string> assistantInputDeviceUID;   // empty: the system's default input
    Setting<std::string> assistantOutputDeviceUID;  // empty: the system's default output
    Setting<bool> assistantEchoCancellation;
    Setting<bool> assistantAutoAnswer;
    Setting<ScreenshotTargetKind> assistantCaptureTarget;
    // One template that does not decode leaves the others loaded; the stored list is then kept
    // aside under "assistantTemplates.unreadable" before the list is next written.
    KeptAsideSetting<std::vector<AssistantTemplate>> assistantTemplates;
    // The chosen template's id (canonical upper-case UUID text) or empty. An id that names no
    // template is cleared when the settings load, unless the stored list did not read whole.
    Setting<std::string> assistantTemplateID;
    Setting<bool> assistantSessionHistoryEnabled;
    Setting<AssistantSessionRetention> assistantSessionRetention;
    Setting<bool> assistantSidebarVisible;
    Setting<bool> assistantCompactMode;
    Setting<double> assistantSidebarWidth;
    Setting<double> assistantTranscriptWidth;
    Setting<bool> assistantTranscriptCollapsed;
    PlainSetting<std::optional<SettingSize>> assistantPanelSize;
    PlainSetting<std::optional<SettingSize>> assistantCompactPanelSize;
    Setting<double> assistantAnswerTextSize;
    JsonSetting<AssistantLabelColors> assistantLabelColors;
};

}  // namespace korvane
