#include "assistant/privacy/privacy_inputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/testing/temp_folder.h"
#include "dictation/polish_models/polish_model.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

struct PrivacyInputsFixture : ::testing::Test {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::TempFolder root;
    fs::path home = root.path() / "home";
    fs::path managed = root.path() / "etc-claude-code";

    PrivacyInputsFixture() {
        fs::create_directories(home / ".claude");
        fs::create_directories(managed);
    }

    static void write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    PrivacySources sources() const {
        PrivacySources made{.settings = settings};
        made.processEnvironment = {{"PATH", "/usr/bin"}};
        made.home = home.string();
        made.claudeManagedSettingsFolder = managed;
        made.weatherAvailable = true;
        return made;
    }

    static RemoteModel claude(std::optional<std::string> folder) {
        RemoteModel model;
        model.id = Uuid::random();
        model.name = "Claude";
        model.kind = RemoteModelKind::claudeCode;
        if (folder)
            model.claude = nlohmann::json{{"folder", *folder}};
        return model;
    }
};

TEST_F(PrivacyInputsFixture, SettingsAreReadUnderTheirKeys) {
    settings.cleanupEngineID.set("remote:6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");
    settings.assistantChatEngineID.set("builtin");
    settings.cleanupEnabled.set(false);
    settings.correctSelectionEnabled.set(true);
    settings.editSelectionEnabled.set(false);
    settings.translateShortcut.set(std::nullopt);
    settings.translateSelectionEnabled.set(false);
    settings.calendarEnabled.set(true);
    settings.calendarSendNamesToRemote.set(true);
    settings.islandLyricsEnabled.set(true);
    settings.assistantSessionHistoryEnabled.set(true);
    settings.islandAppNotificationsEnabled.set(true);
    settings.islandDownloadsEnabled.set(false);
    settings.wallpaperFolders.set({});
    settings.wallpaperPictures.set({"/home/ana/Pictures/sea.jpg"});

    PrivacySources given = sources();
    given.automaticUpdateChecks = true;
    given.remindersFullAccess = true;
    const PrivacyInputs inputs = gatherPrivacyInputs(given);

    EXPECT_EQ(inputs.engineIDs.at(EngineSlot::cleanup),
              "remote:6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8");
    EXPECT_EQ(inputs.engineIDs.at(EngineSlot::chat), "builtin");
    EXPECT_EQ(inputs.engineIDs.size(), 5u);
    EXPECT_EQ(inputs.builtinModelName, PolishModel::model(settings.polishModelID.get()).name);
    EXPECT_FALSE(inputs.builtinModelName.empty());
    EXPECT_FALSE(inputs.cleanupOn);
    EXPECT_TRUE(inputs.correctSelectionOn);
    EXPECT_FALSE(inputs.editSelectionOn);
    EXPECT_FALSE(inputs.translateDictationOn) << "the translate shortcut was cleared";
    EXPECT_FALSE(inputs.translateSelectionOn);
    EXPECT_TRUE(inputs.calendarOn);
    EXPECT_TRUE(inputs.attendeeNamesToRemote);
    EXPECT_TRUE(inputs.lyricsOn);
    EXPECT_TRUE(inputs.sessionsSaved);
    EXPECT_TRUE(inputs.automaticUpdateChecks);
    EXPECT_TRUE(inputs.appNotificationsOn);
    EXPECT_FALSE(inputs.downloadsOn);
    EXPECT_TRUE(inputs.wallpaperOwnPicturesOn) << "a picture of the user's own";
    EXPECT_TRUE(inputs.remindersOn);

    settings.wallpaperPictures.set({});
    EXPECT_FALSE(gatherPrivacyInputs(sources()).wallpaperOwnPicturesOn);
    settings.wallpaperFolders.set({"/home/ana/Pictures"});
    EXPECT_TRUE(gatherPrivacyInputs(sources()).wallpaperOwnPicturesOn);
}

TEST_F(PrivacyInputsFixture, CoverArtNeedsNowPlayingToo) {
    for (bool coverArt : {false, true}) {
        for (bool nowPlaying : {false, true}) {
            settings.islandCoverArtEnabled.set(coverArt);
            settings.islandNowPlayingEnabled.set(nowPlaying);
            EXPECT_EQ(gatherPrivacyInputs(sources()).coverArtOn, coverArt && nowPlaying);
        }
    }
}

TEST_F(PrivacyInputsFixture, WeatherIsOnWithAPlaceToAskFor) {
    const struct {
        bool available;
        bool enabled;
        bool fixedPlace;
        LocationAccess::Authorization authorization;
        bool on;
    } cases[] = {
        {true, true, true, LocationAccess::Authorization::denied, true},
        {true, true, false, LocationAccess::Authorization::granted, true},
        {true, true, false, LocationAccess::Authorization::notDetermined, false},
        {true, true, false, LocationAccess::Authorization::restricted, false},
        {true, false, true, LocationAccess::Authorization::granted, false},
        {false, true, true, LocationAccess::Authorization::granted, false},
    };
    for (const auto& item : cases) {
        settings.islandWeatherEnabled.set(item.enabled);
        settings.islandWeatherPlace.set(
            item.fixedPlace ? std::optional<WeatherPlace>(WeatherPlace{"Lyon", 45.76, 4.84, {}})
                            : std::nullopt);
        PrivacySources given = sources();
        given.weatherAvailable = item.available;
        given.weatherAuthorization = item.authorization;
        EXPECT_EQ(gatherPrivacyInputs(given).weatherOn, item.on)
            << item.available << item.enabled << item.fixedPlace;
    }
}

TEST_F(PrivacyInputsFixture, EachClaudeCodeEngineIsRoutedByItsOwnFolder) {
    const fs::path proxied = root.path() / "proxied";
    const fs::path plain = root.path() / "plain";
    write(proxied / ".claude/settings.local.json",
          R"({"env":{"ANTHROPIC_BASE_URL":"http://127.0.0.1:4000"}})");
    fs::create_directories(plain);
    write(home / ".claude/settings.json",
          R"({"env":{"ANTHROPIC_BASE_URL":"https://gw.example.com"}})");

    const RemoteModel local = claude(proxied.string());
    const RemoteModel user = claude(plain.string());
    const RemoteModel bare = claude(std::nullopt);
    RemoteModel duplicate = claude(proxied.string());
    duplicate.id = user.id;
    RemoteModel server;
    server.name = "Ollama";
    settings.remoteModels.set({local, user, bare, duplicate, server});

    PrivacyInputs inputs = gatherPrivacyInputs(sources());
    ASSERT_EQ(inputs.claudeCodeRoutes.size(), 3u) << "one route per Claude model id";
    EXPECT_EQ(inputs.claudeCodeRoutes.at(local.id),
              (ClaudeCodeRoute{EngineDestination::thisMac(), "127.0.0.1:4000"}));
    EXPECT_EQ(inputs.claudeCodeRoutes.at(user.id),
              (ClaudeCodeRoute{EngineDestination::server("gw.example.com"), "gw.example.com"}))
        << "the first model with an id keeps its route";
    EXPECT_EQ(inputs.claudeCodeRoutes.at(bare.id).destination,
              EngineDestination::server("gw.example.com"))
        << "without a folder only the user's and the managed settings count";
    EXPECT_EQ(inputs.remoteModels.size(), 5u);

    write(managed / "managed-settings.json", R"({"env":{"CLAUDE_CODE_USE_BEDROCK":true}})");
    inputs = gatherPrivacyInputs(sources());
    for (const auto& [id, route] : inputs.claudeCodeRoutes)
        EXPECT_EQ(route.destination, EngineDestination::server("Amazon Bedrock"));

    // The program's own environment is the weakest layer.
    fs::remove(managed / "managed-settings.json");
    fs::remove(home / ".claude/settings.json");
    PrivacySources given = sources();
    given.processEnvironment["CLAUDE_CODE_USE_VERTEX"] = "1";
    inputs = gatherPrivacyInputs(given);
    EXPECT_EQ(inputs.claudeCodeRoutes.at(user.id).destination.name, "Google Vertex AI");
    EXPECT_EQ(inputs.claudeCodeRoutes.at(local.id).destination.name, "Google Vertex AI")
        << "a switch beats the project's base address";

    // The whole road: settings and files to the report's summary.
    settings.assistantEngineID.set("remote:" + local.id.toString());
    settings.assistantChatEngineID.set("remote:" + user.id.toString());
    EXPECT_EQ(PrivacyReport(gatherPrivacyInputs(given)).summary("en"),
              "Text for Assist and Chat goes to Google Vertex AI.");
}

}  // namespace
}  // namespace korvane
