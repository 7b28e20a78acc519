#include "dictation/views/cleanup/cleanup_settings_view_model.h"

#include <gtest/gtest.h>

#include "dictation/polish/testing/engine_fixture.h"
#include "settings/settings_router.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class CleanupSettingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    testing::EngineFixture fixture;
    AppSettings& settings = fixture.settings;
    SettingsRouter router;
    Observable<std::map<std::string, ModelDownloadState>> polishStates;
    CleanupSettingsViewModel page{settings, fixture.factory, router, &polishStates};
};

TEST_F(CleanupSettingsTest, WhatThePageShowsFollowsTheSwitchAndTheEngine) {
    struct Case {
        const char* name;
        bool enabled;
        bool remote;
        bool ready;
        const char* footerStart;
        bool hint;
        bool example;
        bool advanced;
    };
    const Case cases[] = {
        {.name = "on, on-device model missing",
         .enabled = true,
         .remote = false,
         .ready = false,
         .footerStart = "Set up the selected engine",
         .hint = true,
         .example = true,
         .advanced = false},
        {.name = "off, on-device ready",
         .enabled = false,
         .remote = false,
         .ready = true,
         .footerStart = "Polished with the downloaded model",
         .hint = false,
         .example = false,
         .advanced = false},
        {.name = "on, on-device ready",
         .enabled = true,
         .remote = false,
         .ready = true,
         .footerStart = "Polished with the downloaded model",
         .hint = false,
         .example = true,
         .advanced = true},
        {.name = "on, remote ready",
         .enabled = true,
         .remote = true,
         .ready = true,
         .footerStart = "Polished by your selected model",
         .hint = false,
         .example = true,
         .advanced = false},
        {.name = "off, remote not set up",
         .enabled = false,
         .remote = true,
         .ready = false,
         .footerStart = "Set up the selected engine",
         .hint = true,
         .example = false,
         .advanced = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture.builtinInstalled = c.ready;
        std::vector<RemoteModel> models = settings.remoteModels.get();
        models.front().host = c.ready ? "http://127.0.0.1" : "";
        models.front().port = 11434;
        settings.remoteModels.set(models);
        settings.cleanupEngineID.set(c.remote ? fixture.remoteChoice() : "builtin");
        settings.cleanupEnabled.set(c.enabled);
        settings.keepPolishModelReady.set(true);

        EXPECT_EQ(page.engineReady(), c.ready);
        EXPECT_EQ(page.cleanupEnabled(), c.enabled) << "the switch keeps showing its position";
        EXPECT_TRUE(page.statusFooter().startsWith(QString::fromUtf8(c.footerStart)))
            << page.statusFooter().toStdString();
        EXPECT_EQ(page.setupHintVisible(), c.hint);
        EXPECT_EQ(page.setupHintSymbol(),
                  c.remote ? QStringLiteral("network.slash") : QStringLiteral("arrow.down.circle"));
        EXPECT_EQ(page.exampleVisible(), c.example);
        EXPECT_EQ(page.advancedVisible(), c.advanced);
    }
}

TEST_F(CleanupSettingsTest, TheSwitchCannotBeMovedWhileTheEngineCannotRun) {
    fixture.builtinInstalled = false;
    page.setCleanupEnabled(true);
    EXPECT_FALSE(settings.cleanupEnabled.get());
    fixture.builtinInstalled = true;
    page.setCleanupEnabled(true);
    EXPECT_TRUE(settings.cleanupEnabled.get());
}

TEST_F(CleanupSettingsTest, AMalformedRemoteChoiceCountsAsTheOnDeviceEngine) {
    settings.cleanupEngineID.set("remote:not-a-uuid");
    settings.cleanupEnabled.set(true);
    EXPECT_FALSE(page.usesRemoteEngine());
    EXPECT_EQ(page.setupHintSymbol(), QStringLiteral("arrow.down.circle"));
    EXPECT_TRUE(page.advancedVisible());
}

TEST_F(CleanupSettingsTest, AnInstallChangeRedrawsAndTheHintOpensEngineModelsAtItsRoot) {
    int redraws = 0;
    QObject::connect(&page, &CleanupSettingsViewModel::changed, [&] { ++redraws; });
    polishStates.set({{"gemma", ModelDownloadState::downloaded()}});
    EXPECT_EQ(redraws, 1);

    router.open(SettingsDestination{SettingsPane::dictation, DictationSettingsPage::cleanup});
    page.openEngineModels();
    EXPECT_EQ(router.pane.get(), SettingsPane::engineModels);
    EXPECT_TRUE(router.path.get().empty());
}

}  // namespace
}  // namespace korvane
