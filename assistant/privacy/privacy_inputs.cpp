#include "assistant/privacy/privacy_inputs.h"

#include "assistant/claude/claude_code_config.h"
#include "dictation/polish_models/polish_model.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

bool privacyWeatherOn(const PrivacySources& sources) {
    const AppSettings& settings = sources.settings;
    if (!sources.weatherAvailable || !settings.islandWeatherEnabled.get())
        return false;
    if (settings.islandWeatherPlace.get())
        return true;
    return sources.weatherAuthorization == LocationAccess::Authorization::granted;
}

}  // namespace

PrivacyInputs gatherPrivacyInputs(const PrivacySources& sources) {
    const AppSettings& settings = sources.settings;
    PrivacyInputs inputs;
    inputs.engineIDs = {
        {EngineSlot::cleanup, settings.cleanupEngineID.get()},
        {EngineSlot::translation, settings.translationEngineID.get()},
        {EngineSlot::assist, settings.assistantEngineID.get()},
        {EngineSlot::meetingNotes, settings.assistantMeetingEngineID.get()},
        {EngineSlot::chat, settings.assistantChatEngineID.get()},
    };
    inputs.remoteModels = settings.remoteModels.get();
    for (const auto& model : inputs.remoteModels) {
        if (model.kind != RemoteModelKind::claudeCode || inputs.claudeCodeRoutes.count(model.id))
            continue;
        // The folder exactly as stored: the tool itself reads the files under that text.
        const auto config = ClaudeCodeConfig::of(model);
        const std::string folder = config ? config->folder : std::string();
        inputs.claudeCodeRoutes.emplace(
            model.id, ClaudeCodeRoute::resolve(
                          sources.processEnvironment,
                          ClaudeCodeRoute::settingsEnvironments(
                              folder, sources.home, sources.claudeManagedSettingsFolder)));
    }
    inputs.builtinModelName = PolishModel::model(settings.polishModelID.get()).name;
    inputs.cleanupOn = settings.cleanupEnabled.get();
    inputs.correctSelectionOn = settings.correctSelectionEnabled.get();
    inputs.editSelectionOn = settings.editSelectionEnabled.get();
    inputs.translateDictationOn = settings.translateShortcut.get().has_value();
    inputs.translateSelectionOn = settings.translateSelectionEnabled.get();
    inputs.calendarOn = settings.calendarEnabled.get();
    inputs.attendeeNamesToRemote = settings.calendarSendNamesToRemote.get();
    inputs.weatherOn = privacyWeatherOn(sources);
    inputs.lyricsOn = settings.islandLyricsEnabled.get();
    inputs.coverArtOn =
        settings.islandCoverArtEnabled.get() && settings.islandNowPlayingEnabled.get();
    inputs.sessionsSaved = settings.assistantSessionHistoryEnabled.get();
    inputs.automaticUpdateChecks = sources.automaticUpdateChecks;
    inputs.appNotificationsOn = settings.islandAppNotificationsEnabled.get();
    inputs.downloadsOn = settings.islandDownloadsEnabled.get();
    inputs.wallpaperOwnPicturesOn =
        !settings.wallpaperFolders.get().empty() || !settings.wallpaperPictures.get().empty();
    inputs.remindersOn = sources.remindersFullAccess;
    return inputs;
}

}  // namespace korvane
