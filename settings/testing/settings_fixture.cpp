#include "settings/testing/settings_fixture.h"

namespace korvane::testing {

platform::PlistData bytesForTest(std::string_view text) {
    return platform::PlistData(text.begin(), text.end());
}

std::string textOfDataForTest(const platform::PlistValue& value) {
    const auto* data = value.as<platform::PlistData>();
    return data ? std::string(data->begin(), data->end()) : std::string("<not data>");
}

void FakeCatalogues::finishUnload() {
    auto pending = std::move(pendingUnloads);
    pendingUnloads.clear();
    for (auto& done : pending)
        done();
}

AppSettingsEnvironment FakeCatalogues::environment() {
    AppSettingsEnvironment env;
    env.speechModelExists = [this](std::string_view id) {
        return speechModels.find(id) != speechModels.end();
    };
    env.retiredSpeechModelReplacement = [](std::string_view id) -> std::optional<std::string> {
        if (id == "qwen3-asr-0.6b-int8")
            return "apple-speech-analyzer";
        if (id == "parakeet-tdt-0.6b-v3-int8")
            return "parakeet-ultra-0.6b-int8";
        return std::nullopt;
    };
    env.resolvePolishModelID = [this](const std::optional<std::string>& id) {
        if (id && polishModels.count(*id))
            return *id;
        return std::string("gemma-4-e2b-it-qat-gguf");
    };
    env.polishModelInstalled = [this](std::string_view id) {
        return installedPolishModels.find(id) != installedPolishModels.end();
    };
    env.unloadPolishEngine = [this](std::function<void()> done) {
        ++unloads;
        if (holdUnload) {
            pendingUnloads.push_back(std::move(done));
        } else {
            done();
        }
    };
    env.loadPolishEngine = [this] { ++loads; };
    env.systemLanguageCode = [this] { return systemLanguage; };
    return env;
}

SettingsHarness::SettingsHarness(platform::PlistDictionary stored,
                                 std::optional<platform::PlistDictionary> screenCapture)
    : store(std::move(stored)), paths("/nonexistent/korvane-settings-test") {
    if (screenCapture)
        store.setForeignDomain(std::string(kSystemScreenshotDomain), *screenCapture);
}

AppSettings& SettingsHarness::load() {
    settings = std::make_unique<AppSettings>(
        store.standard(), AppSettingsPlatform{store, paths, mainQueue}, catalogues.environment());
    return *settings;
}

std::vector<platform::DefaultsDomainSim::Write> SettingsHarness::writes() {
    return store.standard().writes();
}

std::optional<platform::PlistValue> SettingsHarness::stored(std::string_view key) {
    return store.standard().get(key);
}

std::string SettingsHarness::home() const {
    return paths.home().string();
}

// Every key the settings read, each with a realistic value that differs from its default where
// that is possible, and no stale choice (so loading it writes nothing).
platform::PlistDictionary realisticSettingsStoreForTest() {
    using platform::PlistArray;
    using platform::PlistValue;
    const std::string remoteID = "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8";
    const std::string templateID = "0A1B2C3D-4E5F-4071-8293-A4B5C6D7E8F9";
    const std::string remote = "remote:" + remoteID;
    auto json = [](std::string_view text) { return PlistValue(bytesForTest(text)); };
    const std::string_view combo =
        R"({"mode":"keyCombo","keyCode":4,"modifiers":["command","shift"],"keyDisplay":"H","doubleTapModifier":"command","doubleTapSide":"either"})";
    const std::string_view hold =
        R"({"mode":"hold","keyCode":-1,"modifiers":[],"keyDisplay":"","doubleTapModifier":"option","doubleTapSide":"left"})";

    platform::PlistDictionary values{
        {"selectedModelID", "parakeet-ultra-0.6b-int8"},
        {"dictationLanguage", "de"},
        {"keepModelReady", false},
        {"onboardingCompleted", true},
        {"onboardingStep", std::int64_t{7}},
        {"showOnboardingAtStartup", false},
        {"voiceCommandsEnabled", false},
        {"directInput", true},
        {"voiceThresholdEnabled", true},
        {"voiceThreshold", 0.25},
        {"minSpeechDuration", 0.5},
        {"speechSilenceTimeout", 1.5},
        {"inputDeviceUID", "alsa_input.usb-Blue_Yeti-00.analog-stereo"},
        {"shortcutV2", json(hold)},
        {"translateShortcut", json(hold)},
        {"lastTranslateShortcut", json(hold)},
        {"correctSelectionEnabled", false},
        {"correctSelectionShortcut", json(combo)},
        {"editSelectionEnabled", false},
        {"editSelectionShortcut", json(combo)},
        {"translateSelectionEnabled", false},
        {"translateSelectionShortcut", json(combo)},
        {"assistantShortcut", json(combo)},
        {"askBarShortcut", json(combo)},
        {"quickPanelShortcut", json(combo)},
        {"islandShortcut", json(combo)},
        {"islandHoverToOpen", false},
        {"islandAutoCollapse", false},
        {"islandShowOverFullScreen", false},
        {"islandShape", "pill"},
        {"islandEdge", "bottom"},
        {"hideFromScreenSharing", false},
        {"islandNowPlayingEnabled", false},
        {"islandLyricsEnabled", true},
        {"islandCoverArtEnabled", false},
        {"islandMusicPlayer", "org.mpris.MediaPlayer2.rhythmbox"},
        {"islandLyricsServiceAddress", "https://lyrics.example.org"},
        {"islandArtworkSearchAddress", "https://search.example.org"},
        {"islandWeatherServiceAddress", "https://weather.example.org"},
        {"islandWeatherAlertsAddress", "https://alerts.example.org"},
        {"islandWeatherEnabled", false},
        {"islandWeatherLocationAllowed", true},
        {"islandWeatherPlacesAddress", "https://places.example.org"},
        {"islandWeatherPlaceNamesAddress", "https://names.example.org"},
        {"islandHomeWidgets", json(R"([{"widget":"weather","size":"medium","visible":true},)"
                                   R"({"widget":"nowPlaying","size":"small","visible":false}])")},
        {"islandLockScreenWidgetsEnabled", false},
        {"keepAwakeStaysActive", true},
        {"islandWeatherPlace",
         json(
             R"({"name":"Lisbon","latitude":38.72,"longitude":-9.14,"timeZoneIdentifier":"Europe/Lisbon"})")},
        {"clipboardHistoryEnabled", true},
        {"clipboardRetention", "week"},
        {"clipboardClickPastes", false},
        {"clipboardCompactCards", false},
        {"clipboardExcludedApps", PlistArray{"org.keepassxc.keepassxc"}},
        {"screenshotCopiesToClipboard", false},
        {"screenshotSavesToFolder", false},
        {"screenshotFolder", "/home/ana/Pictures/Screenshots"},
        {"screenshotFormat", "jpeg"},
        {"screenshotShowsPreview", false},
        {"screenshotWindowShadow", false},
        {"screenshotKeepsRecents", false},
        {"screenshotShortcut", json(combo)},
        {"screenshotTextShortcut", json(combo)},
        {"screenRecordingMicrophone", true},
        {"screenRecordingSystemAudio", true},
        {"screenRecordingShowsClicks", true},
        {"screenRecordingCountsDown", false},
        {"screenRecordingFramesPerSecond", std::int64_t{60}},
        {"screenRecordingFormat", "hevc"},
        {"screenRecordingFolder", "/home/ana/Videos"},
        {"screenRecordingShortcut", json(combo)},
        {"colorPickerFormat", "oklch"},
        {"colorPickerCopiesOnPick", false},
        {"colorPickerLowercaseHex", true},
        {"colorPickerShowsCard", false},
        {"colorPickerShortcut", json(combo)},
        {"cameraMirrorShape", "circle"},
        {"cameraMirrorFlips", false},
        {"cameraMirrorGuides", true},
        {"cameraMirrorHeight", 300.0},
        {"cameraMirrorPlace", PlistArray{120.0, 640.0}},
        {"cameraMirrorShortcut", json(combo)},
        {"islandDictationEnabled", false},
        {"islandAssistantEnabled", false},
        {"islandMeetingPromptsEnabled", false},
        {"islandMeetingSoonEnabled", false},
        {"islandMediaKeysEnabled", false},
        {"islandAlertCharging", false},
        {"islandAlertFullCharge", false},
        {"islandFullChargeLevel", std::int64_t{90}},
        {"islandAlertLowBattery", false},
        {"islandAlertAccessories", false},
        {"islandAlertCapsLock", false},
        {"islandAlertDrives", false},
        {"islandAlertDownloads", true},
        {"islandDownloadsEnabled", true},
        {"islandDownloadFolders", PlistArray{"/home/ana/Downloads", "/home/ana/Desktop"}},
        {"islandDownloadsOnRidud", false},
        {"islandDownloadsViewStyle", "list"},
        {"wallpaperFolders", PlistArray{"/home/ana/Pictures/Walls"}},
        {"wallpaperPictures", PlistArray{"/home/ana/Pictures/Walls/dunes.jpg"}},
        {"wallpaperPlacement", "fit"},
        {"wallpaperCollection", "folder:/home/ana/Pictures/Walls"},
        {"wallpaperAllSpaces", false},
        {"wallpaperShuffle", "hour"},
        {"wallpaperShuffleSource", "colors"},
        {"islandAppNotificationsEnabled", true},
        {"islandAppNotificationKeptApps", PlistArray{"org.mozilla.firefox", "org.gnome.Evolution"}},
        {"islandAppNotificationsKeepList", false},
        {"microphoneMuteShortcut", json(combo)},
        {"reminderShortcut", json(combo)},
        {"remindersAlertOnRidud", false},
        {"remindersPlaysSound", true},
        {"remindersListID", "D2C1B0A9-8F7E-4D6C-9B5A-4F3E2D1C0B9A"},
        {"remindersHiddenListIDs", PlistArray{"1B2C3D4E-5F60-4718-9A0B-1C2D3E4F5A6B"}},
        {"assistantAnswerShortcut", json(combo)},
        {"assistantListenShortcut", json(combo)},
        {"meetingRecordShortcut", json(combo)},
        {"assistantPanelShortcuts", json(std::string(R"({"answer":)") + std::string(combo) + "}")},
        {"openSettingsShortcut", json(combo)},
        {"escToStop", false},
        {"processAudioAfterEsc", true},
        {"launchAtLogin", true},
        {"playSoundEffect", false},
        {"soundTheme", "glassPop"},
        {"saveTextToClipboard", true},
        {"cleanupEnabled", true},
        {"keepPolishModelReady", true},
        {"polishModelID", "qwen3-1.7b-gguf"},
        {"cleanupEngineID", remote},
        {"translationEngineID", remote},
        {"assistantEngineID", remote},
        {"assistantMeetingEngineID", "builtin"},
        {"assistantChatEngineID", remote},
        {"remoteModels",
         json(
             R"([{"id":")" + remoteID +
             R"(","name":"Ollama","host":"http://localhost","port":11434,"contextWindow":8192,"kind":"openAICompatible"}])")},
        {"assistantLanguage", "pt"},
        {"assistantPanelOpacity", 0.75},
        {"assistantPanelAnchor", PlistArray{240.0, 80.0}},
        {"assistantInputDeviceUID", "alsa_input.pci-0000_00_1f.3.analog-stereo"},
        {"assistantOutputDeviceUID", "alsa_output.pci-0000_00_1f.3.analog-stereo"},
        {"assistantEchoCancellation", false},
        {"assistantAutoAnswer", true},
        {"assistantCaptureTarget", "frontWindow"},
        {"assistantTemplates",
         json(
             R"([{"id":")" + templateID +
             R"(","name":"Stand-up","scenario":"meeting","role":"Engineer","attendees":"Ana, Bo","context":"Daily sync","defaultLabel":"Stand-up"}])")},
        {"assistantTemplateID", templateID},
        {"assistantSessionHistoryEnabled", false},
        {"assistantSessionRetention", "quarter"},
        {"assistantSidebarVisible", true},
        {"assistantCompactMode", true},
        {"assistantSidebarWidth", 300.0},
        {"assistantTranscriptWidth", 320.0},
        {"assistantTranscriptCollapsed", true},
        {"assistantPanelSize", PlistArray{720.0, 540.0}},
        {"assistantCompactPanelSize", PlistArray{420.0, 300.0}},
        {"assistantAnswerTextSize", 15.0},
        {"assistantMeetingLanguage", "es"},
        {"assistantNotesFormat", "oneOnOne"},
        {"assistantMeetingOutput", "minutes"},
        {"assistantMeetingRole", "Product manager"},
        {"assistantMeetingAttendees", "Ana, Bo, Chen"},
        {"assistantMeetingContext", "Quarterly planning"},
        {"assistantLabelColors", json(R"({"meetingNotes|stand-up":3,"chat|ideas":6})")},
        {"assistantMeetingSeriesLabel", "Planning"},
        {"translationTargetLanguage", "fr"},
        {"selectionTranslationTargetLanguage", "de"},
        {"pinnedLanguages", PlistArray{"en", "de", "fr"}},
        {"weeklyReportEnabled", false},
        {"calendarEnabled", true},
        {"calendarWatchedIDs", PlistArray{"work", "family"}},
        {"calendarAttachOnStop", false},
        {"calendarSendNamesToRemote", true},
        {"calendarNudgeMode", "auto"},
        {"calendarCountdownSeconds", 30.0},
        {"calendarStopMode", "off"},
        {"longSessionStopAfter", 7200.0},
        {"calendarSeriesPreferences",
         json(
             R"({"weekly-sync":{"mode":"auto","dismissals":1,"accepts":4,"promotionOffered":true}})")},
        {"calendarAutoRecordingDisclosed", true},
        {"historyEnabled", false},
        {"historyRetention", "forever"},
    };
    return values;
}

}  // namespace korvane::testing
