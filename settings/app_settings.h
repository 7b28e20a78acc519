#pragma once

// AppSettings: every user setting of the program, 170 in all, each a member named after the
// setting with its own key in the user-defaults store (settings.voiceThreshold.get(), .set(v),
// .subscribe(callback)). The members are declared by theme in the group headers below. Loading
// (the constructor) reads every key leniently: a missing key, a value of the wrong kind, an
// unknown enumeration text or undecodable JSON gives the setting's default, never an error.
// Loading writes nothing except its three corrections of choices that point at something gone
// (a template, a speech model, a remote engine), which are stored at once.
//
// Each assignment is announced to the setting's subscribers and then stored under its key
// (setting.h); one the store would refuse is neither. AppSettings adds the values derived from
// several settings, and the one assignment with further effects: a new polish model unloads the
// local polish engine (and reloads it when the model is to be kept ready).
//
// Main thread only: created, read and assigned on the thread of `mainQueue`. Services of higher
// subsystems that loading needs (the speech-model and polish-model catalogues, the local polish
// engine) come through AppSettingsEnvironment, which app/ wires at start-up.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/scheduling/scheduler.h"
#include "core/uuid.h"
#include "platform/files/defaults_store.h"
#include "platform/files/paths.h"
#include "settings/assistant/assistant_mode.h"
#include "settings/assistant/assistant_settings.h"
#include "settings/capture/capture_settings.h"
#include "settings/capture/color_picker_preferences.h"
#include "settings/capture/screen_recording_options.h"
#include "settings/capture/screenshot_preferences.h"
#include "settings/dictation/dictation_settings.h"
#include "settings/engines/engine_settings.h"
#include "settings/island/island_settings.h"
#include "settings/meetings/meeting_settings.h"
#include "settings/shortcuts/shortcut_settings.h"
#include "settings/tools/tool_settings.h"

namespace korvane {

struct SettingsLoad;

// Services of higher subsystems. An empty function leaves its step out: no catalogue means no
// speech-model correction and the stored polish model id (or the default one) kept as it is.
struct AppSettingsEnvironment {
    // Whether the speech-model catalogue has a model with exactly this id.
    std::function<bool(std::string_view id)> speechModelExists;
    // The replacement id of a retired speech model with exactly this id, or none.
    std::function<std::optional<std::string>(std::string_view id)> retiredSpeechModelReplacement;
    // The id of the catalogue's polish model with this id, else of the default polish model.
    std::function<std::string(const std::optional<std::string>& id)> resolvePolishModelID;
    // Whether the model file of the polish model with this (resolved) id is installed.
    std::function<bool(std::string_view id)> polishModelInstalled;
    // Unloads the local polish engine on its own executor, then calls `done` (on any thread).
    std::function<void(std::function<void()> done)> unloadPolishEngine;
    // Has the local polish engine load the model that "polishModelID" names, unless loaded.
    // Failures are the engine's to log; the settings ignore them.
    std::function<void()> loadPolishEngine;
    // The default of the assistant's languages: the system language's code when it is a
    // supported translation language, else "en". Empty: TranslationLanguage::defaultCode().
    std::function<std::string()> systemLanguageCode;
};

// The platform AppSettings runs on. All three must outlive it.
struct AppSettingsPlatform {
    // The standard user defaults: the system screenshot tool's domain is read through it at load
    // (whatever domain the settings live in), and the polish model id re-read after a change.
    platform::DefaultsStore& system;
    const platform::Paths& paths;
    Scheduler& mainQueue;
};

class AppSettings final : public DictationSettings,
                          public EngineSettings,
                          public ShortcutSettings,
                          public IslandSettings,
                          public CaptureSettings,
                          public ToolSettings,
                          public AssistantSettings,
                          public MeetingSettings {
public:
    // Loads every setting from `defaults`, then makes the three corrections. Cannot fail.
    AppSettings(platform::DefaultsDomain& defaults, AppSettingsPlatform platform,
                AppSettingsEnvironment environment = {});
    ~AppSettings();
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    // The program's settings over the standard user defaults, as its composition root built them;
    // read before that, the program stops with a line naming this accessor.
    static AppSettings& shared();

    // The store the settings were loaded from and are written to.
    platform::DefaultsDomain& defaults() const { return defaults_; }

    // The threshold seen the other way round, over the same range: 0.82 - voiceThreshold.
    // Setting it stores voiceThreshold = 0.82 - sensitivity, limited to 0.02 ... 0.8.
    double voiceSensitivity() const;
    void setVoiceSensitivity(double sensitivity);

    // The island's free position, read from the store on each call (the island writes it with
    // setIslandFreeAnchor): exactly two finite numbers, else none.
    std::optional<SettingPoint> islandFreeAnchor() const;
    // Stores the island's free position under "islandFreeAnchor" as [x, y]; nobody is told.
    void setIslandFreeAnchor(SettingPoint anchor);

    // The setting that holds an assistant mode's engine choice text, and that text.
    Setting<std::string>& assistantEngineSettingFor(AssistantMode mode);
    const Setting<std::string>& assistantEngineSettingFor(AssistantMode mode) const;
    const std::string& assistantEngineIDFor(AssistantMode mode) const {
        return assistantEngineSettingFor(mode).get();
    }

    // Whether no remote model has this id.
    bool isUnknownRemoteModel(const Uuid& id) const;

    ScreenRecordingOptions screenRecordingOptions() const;
    ScreenshotPreferences screenshotPreferences() const;
    ColorPickerPreferences colorPickerPreferences() const;

private:
    AppSettings(platform::DefaultsDomain& defaults, AppSettingsPlatform platform,
                const AppSettingsEnvironment& environment, const SettingsLoad& load);

    void correctStaleChoices();
    void polishModelChanged();
    void reloadPolishModelIfKept();

    platform::DefaultsDomain& defaults_;
    AppSettingsPlatform platform_;
    AppSettingsEnvironment environment_;
    // Gone with the settings, so that a polish-model task still queued then does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
