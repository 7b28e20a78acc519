#include "settings/app_settings.h"

#include <algorithm>

#include "core/logger.h"
#include "core/program_instance.h"
#include "settings/dictation/translation_language.h"
#include "settings/engines/polish_engine_choice.h"
#include "settings/storage/settings_load.h"

namespace korvane {
namespace {

// The speech model a stale id falls back to when no retired model names a replacement.
constexpr std::string_view kFallbackSpeechModelID = "apple-speech-analyzer";

// Where the island keeps its free position.
constexpr std::string_view kIslandFreeAnchorKey = "islandFreeAnchor";

// 0.8 + 0.02 in double arithmetic (one unit in the last place above 0.82): the sum of the two
// ends of the threshold's range, so that sensitivity covers the same range the other way round.
constexpr double kThresholdMirror = 0.8 + 0.02;
constexpr double kThresholdLow = 0.02;
constexpr double kThresholdHigh = 0.8;

const Logger& appSettingsLogger() {
    static const Logger log("app.korvane", "AppSettings");
    return log;
}

SettingsLoad loadFor(platform::DefaultsDomain& defaults, const AppSettingsPlatform& platform,
                     const AppSettingsEnvironment& environment) {
    SettingsReader read(defaults);
    // The system screenshot tool's preferences live in the standard store's neighbourhood,
    // whatever store the settings were given.
    const auto screenCapture = platform.system.foreignDomain(kSystemScreenshotDomain);
    std::optional<platform::PlistDictionary> domain;
    if (screenCapture)
        domain = screenCapture->snapshot();
    SystemScreenshotDefaults screenshot =
        systemScreenshotDefaults(domain, platform.paths.home(),
                                 platform.paths.userDirectory(platform::UserDirectory::Desktop));

    std::string languageCode = environment.systemLanguageCode ? environment.systemLanguageCode()
                                                              : TranslationLanguage::defaultCode();

    const auto storedPolishModel = read.text("polishModelID");
    std::string polishModel = environment.resolvePolishModelID
                                  ? environment.resolvePolishModelID(storedPolishModel)
                                  : storedPolishModel.value_or(std::string(kDefaultPolishModelID));

    return SettingsLoad{defaults, read, std::move(screenshot), std::move(languageCode),
                        std::move(polishModel)};
}

}  // namespace

AppSettings::AppSettings(platform::DefaultsDomain& defaults, AppSettingsPlatform platform,
                         AppSettingsEnvironment environment)
    : AppSettings(defaults, platform, environment, loadFor(defaults, platform, environment)) {}

AppSettings::AppSettings(platform::DefaultsDomain& defaults, AppSettingsPlatform platform,
                         const AppSettingsEnvironment& environment, const SettingsLoad& load)
    : DictationSettings(load),
      EngineSettings(load),
      ShortcutSettings(load),
      IslandSettings(load),
      CaptureSettings(load),
      ToolSettings(load),
      AssistantSettings(load),
      MeetingSettings(load),
      defaults_(defaults),
      platform_(platform),
      environment_(environment) {
    correctStaleChoices();
    polishModelID.onChange([this] { polishModelChanged(); });
}

AppSettings::~AppSettings() = default;

AppSettings& AppSettings::shared() {
    return ProgramInstance<AppSettings>::get("AppSettings::shared()");
}

// The end-of-load corrections. Each assigns through the setting, so the corrected text is
// announced and stored at once; a consistent store gets no write.
void AppSettings::correctStaleChoices() {
    // A template deleted outside the program. Ids are compared as exact text: the stored id must
    // be the template's canonical upper-case form. While the stored list does not read (wholly or
    // in part), the choice may name a template the program could not read: it is kept with the
    // list.
    if (const std::string& chosen = assistantTemplateID.get();
        !chosen.empty() && !assistantTemplates.holdsUnreadValue()) {
        const auto& templates = assistantTemplates.get();
        const bool found = std::any_of(templates.begin(), templates.end(), [&](const auto& entry) {
            return entry.id.toString() == chosen;
        });
        if (!found)
            assistantTemplateID.set("");
    }

    // A speech model no longer in the catalogue: its successor when it was retired, else the
    // system's own recogniser.
    if (const std::string& model = selectedModelID.get(); !model.empty() &&
                                                          environment_.speechModelExists &&
                                                          !environment_.speechModelExists(model)) {
        std::optional<std::string> replacement;
        if (environment_.retiredSpeechModelReplacement)
            replacement = environment_.retiredSpeechModelReplacement(model);
        appSettingsLogger().notice("Replacing the speech model {} that is no longer offered",
                                   privateValue(model));
        selectedModelID.set(replacement.value_or(std::string(kFallbackSpeechModelID)));
    }

    // Remote engines that were deleted: the task goes back to the built-in engine. Texts that are
    // no engine choice already count as built-in and are left alone.
    for (Setting<std::string>* engine : {&cleanupEngineID, &translationEngineID, &assistantEngineID,
                                         &assistantMeetingEngineID, &assistantChatEngineID}) {
        const auto choice = PolishEngineChoice::fromID(engine->get());
        if (choice.remoteID && isUnknownRemoteModel(*choice.remoteID))
            engine->set(std::string(PolishEngineChoice::kBuiltinID));
    }
}

bool AppSettings::isUnknownRemoteModel(const Uuid& id) const {
    const auto& models = remoteModels.get();
    return std::none_of(models.begin(), models.end(),
                        [&](const RemoteModel& model) { return model.id == id; });
}

double AppSettings::voiceSensitivity() const {
    return kThresholdMirror - voiceThreshold.get();
}

void AppSettings::setVoiceSensitivity(double sensitivity) {
    voiceThreshold.set(
        std::min(std::max(kThresholdMirror - sensitivity, kThresholdLow), kThresholdHigh));
}

std::optional<SettingPoint> AppSettings::islandFreeAnchor() const {
    return storedPoint(SettingsReader(defaults_).numberList(kIslandFreeAnchorKey));
}

void AppSettings::setIslandFreeAnchor(SettingPoint anchor) {
    // Two numbers the island makes: nobody to tell should the store refuse them.
    (void)internal::writeStoredForm(defaults_, kIslandFreeAnchorKey,
                                    SettingForm<std::optional<SettingPoint>>::encode(anchor));
}

namespace {

// The one mapping from a mode to its engine setting, for the settings as they are (const or not).
template <class Settings>
auto& assistantEngineSettingOf(Settings& settings, AssistantMode mode) {
    switch (mode) {
        case AssistantMode::liveAnswers:
            return settings.assistantEngineID;
        case AssistantMode::meetingNotes:
            return settings.assistantMeetingEngineID;
        case AssistantMode::chat:
            return settings.assistantChatEngineID;
    }
    return settings.assistantEngineID;
}

}  // namespace

Setting<std::string>& AppSettings::assistantEngineSettingFor(AssistantMode mode) {
    return assistantEngineSettingOf(*this, mode);
}

const Setting<std::string>& AppSettings::assistantEngineSettingFor(AssistantMode mode) const {
    return assistantEngineSettingOf(*this, mode);
}

ScreenRecordingOptions AppSettings::screenRecordingOptions() const {
    ScreenRecordingOptions options;
    options.microphone = screenRecordingMicrophone.get();
    options.systemAudio = screenRecordingSystemAudio.get();
    options.showsClicks = screenRecordingShowsClicks.get();
    options.framesPerSecond = screenRecordingFramesPerSecond.get() == 60 ? 60 : 30;
    options.format = screenRecordingFormat.get();
    options.countdown = screenRecordingCountsDown.get() ? 3 : 0;
    if (!inputDeviceUID.get().empty())
        options.microphoneID = inputDeviceUID.get();
    options.folder = screenRecordingFolder.get();
    return options;
}

ScreenshotPreferences AppSettings::screenshotPreferences() const {
    return ScreenshotPreferences{
        .copiesToClipboard = screenshotCopiesToClipboard.get(),
        .savesToFolder = screenshotSavesToFolder.get(),
        .folder = screenshotFolder.get(),
        .format = screenshotFormat.get(),
        .windowShadow = screenshotWindowShadow.get(),
        .keepsRecents = screenshotKeepsRecents.get(),
    };
}

ColorPickerPreferences AppSettings::colorPickerPreferences() const {
    return ColorPickerPreferences{
        .format = colorPickerFormat.get(),
        .copiesOnPick = colorPickerCopiesOnPick.get(),
        .lowercaseHex = colorPickerLowercaseHex.get(),
    };
}

// A new polish model: the loaded one is released at once (it may be gigabytes), and the new one
// is loaded ahead of use only when the user keeps the model ready. Runs as a task of its own on
// the main queue, so the assignment returns at once; two quick changes make two tasks.
void AppSettings::polishModelChanged() {
    std::weak_ptr<bool> alive = alive_;
    platform_.mainQueue.post([this, alive] {
        if (alive.expired())
            return;
        Scheduler& mainQueue = platform_.mainQueue;
        auto backOnMain = [this, alive, &mainQueue] {
            mainQueue.post([this, alive] {
                if (!alive.expired())
                    reloadPolishModelIfKept();
            });
        };
        if (environment_.unloadPolishEngine) {
            environment_.unloadPolishEngine(backOnMain);
        } else {
            backOnMain();
        }
    });
}

void AppSettings::reloadPolishModelIfKept() {
    if (!keepPolishModelReady.get())
        return;
    // The engine loads what the standard store names, so that is what is checked.
    const auto stored = SettingsReader(platform_.system.standard()).text("polishModelID");
    const std::string id = environment_.resolvePolishModelID
                               ? environment_.resolvePolishModelID(stored)
                               : stored.value_or(std::string(kDefaultPolishModelID));
    if (environment_.polishModelInstalled && environment_.polishModelInstalled(id) &&
        environment_.loadPolishEngine)
        environment_.loadPolishEngine();
}

}  // namespace korvane
