#include "app/about/about_view_model.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>

#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/system/host_info_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

// An updater whose platform support the test sets; it counts the checks asked of it.
class UpdaterFake final : public UpdateSource {
public:
    bool available() const override { return supported; }
    std::optional<std::string> foundVersion() const override { return std::nullopt; }
    std::optional<WallTime> lastUpdateCheckDate() const override { return std::nullopt; }
    void checkForUpdates() override { ++checks; }

    bool supported = false;
    int checks = 0;
};

// An island whose running state the test sets; it names each opening asked of it.
class IslandFake final : public IslandEntryPoints {
public:
    explicit IslandFake(std::vector<std::string>& calls) : calls_(calls) {}
    bool hasStarted() const override { return running; }
    void openIsland() override { calls_.push_back("island"); }
    void openQuickControls() override { calls_.push_back("quickControls"); }

    bool running = false;

private:
    std::vector<std::string>& calls_;
};

class AboutViewModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    AboutEnvironment environment() {
        AboutEnvironment env{scheduler, pasteboard, workspace, host};
        env.bundle = &bundle;
        env.speechModelName = [] { return std::string("Parakeet Ultra"); };
        env.interfaceLanguage = [] { return std::string("fr"); };
        env.engineUses = [] {
            return std::vector<SupportEngineUse>{{"Cleanup", "Gemma 4 E2B", "this Mac"}};
        };
        env.island = &island;
        env.showAssistantPanel = [this] { calls.push_back("assistant"); };
        return env;
    }

    Bundle bundle{platform::PlistDictionary{{"CFBundleShortVersionString", "2.1"},
                                            {"CFBundleVersion", "77"}}};
    ManualScheduler scheduler;
    platform::PasteboardSim pasteboard;
    platform::WorkspaceSim workspace;
    platform::HostInfoSim host;
    std::vector<std::string> calls;
    IslandFake island{calls};
};

TEST_F(AboutViewModelTest, VersionTextAndMissingVersionDash) {
    AboutViewModel model(environment());
    EXPECT_EQ(model.versionText(), "Version 2.1 (77)");

    auto env = environment();
    const Bundle empty{std::nullopt};
    env.bundle = &empty;
    EXPECT_EQ(AboutViewModel(env).versionText(), QString::fromUtf8("Version \u2014 (\u2014)"));
}

TEST(AboutUpdateTest, StatusAndLineByCase) {
    const WallTime now = ManualScheduler::defaultStart();
    const WallTime yesterday = now - std::chrono::hours(26);
    struct Case {
        const char* name;
        bool supported;
        std::optional<std::string> available;
        std::optional<WallTime> lastCheck;
        AboutUpdateLine line;
    };
    const Case cases[] = {
        {"platform cannot update", false, "3.0", yesterday, {}},
        {"update found wins over a check date",
         true,
         "3.0",
         yesterday,
         {true, "", "Korvane 3.0 is ready to install."}},
        {"checked",
         true,
         std::nullopt,
         yesterday,
         {true, "Checked yesterday", "Check for Updates\u2026"}},
        {"never checked", true, std::nullopt, std::nullopt, {true, "", "Check for Updates\u2026"}},
    };
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale::getUS(), status);
    for (const auto& testCase : cases) {
        EXPECT_EQ(aboutUpdateLine(testCase.supported,
                                  aboutUpdateStatus(testCase.available, testCase.lastCheck), now),
                  testCase.line)
            << testCase.name;
    }
}

TEST_F(AboutViewModelTest, LinuxOffersNoUpdateCheck) {
    UpdaterFake updater;
    auto env = environment();
    env.updater = &updater;
    AboutViewModel model(env);
    EXPECT_FALSE(model.updateLineVisible());
    model.checkForUpdates();
    EXPECT_EQ(updater.checks, 0);

    updater.supported = true;
    AboutViewModel updatable(env);
    EXPECT_TRUE(updatable.updateLineVisible());
    updatable.checkForUpdates();
    EXPECT_EQ(updater.checks, 1);
}

TEST_F(AboutViewModelTest, CopiedMarkClearsOnePointSixSecondsAfterTheFirstCopy) {
    AboutViewModel model(environment());
    int changes = 0;
    QObject::connect(&model, &AboutViewModel::copiedChanged, [&] { ++changes; });

    model.copyDiagnostics();
    EXPECT_TRUE(model.copied());
    EXPECT_EQ(model.copySymbol(), "checkmark");
    EXPECT_EQ(model.copyTooltip(), "Copied");
    EXPECT_EQ(pasteboard.text(), model.supportDetails());

    scheduler.advanceBy(seconds(1.0));
    model.copyDiagnostics();
    EXPECT_TRUE(model.copied());
    scheduler.advanceBy(seconds(0.59));
    EXPECT_TRUE(model.copied());
    scheduler.advanceBy(seconds(0.02));  // 1.61 s after the first copy
    EXPECT_FALSE(model.copied());
    EXPECT_EQ(model.copySymbol(), "doc.on.doc");
    EXPECT_EQ(model.copyTooltip(), "Copy version and system details for support");
    scheduler.advanceBy(seconds(5));
    EXPECT_EQ(changes, 2);
}

TEST_F(AboutViewModelTest, SupportDetailsFromTheHostAndTheMailLinkCarriesThem) {
    AboutViewModel model(environment());
    const auto facts = host.facts();
    const std::string expected =
        "Korvane 2.1 (77)\n" + facts.osName + " (" + facts.kernelRelease + ") \u00b7 " +
        facts.cpuName.value_or("?") + " \u00b7 " + facts.machineModel +
        "\nSpeech: Parakeet Ultra\nCleanup: Gemma 4 E2B (this Mac)\nInterface: fr";
    EXPECT_EQ(model.supportDetails(), expected);
    EXPECT_EQ(model.supportMailUrl().toStdString(),
              supportMailUrl(AboutProduct::kSupportAddress, bundle, expected));
}

TEST_F(AboutViewModelTest, PillarRowsRunTheirAction) {
    AboutViewModel model(environment());
    model.open(QStringLiteral("voice"));  // island not running: nothing at all
    EXPECT_TRUE(calls.empty());
    island.running = true;
    for (const char* pillar : {"voice", "ai", "island", "nonsense"}) {
        model.open(QString::fromLatin1(pillar));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"quickControls", "assistant", "island"}));
}

TEST_F(AboutViewModelTest, PillarStripsFollowSongRecognition) {
    auto featureCount = [](const QList<AboutPillarItem>& pillars, int index) {
        return pillars[index].features.size();
    };
    auto env = environment();
    AboutViewModel withoutSongs(env);
    ASSERT_EQ(withoutSongs.pillars().size(), 3);
    EXPECT_EQ(withoutSongs.pillars()[0].pillar, "voice");
    EXPECT_EQ(featureCount(withoutSongs.pillars(), 0), 6);
    EXPECT_EQ(featureCount(withoutSongs.pillars(), 1), 3);
    EXPECT_EQ(featureCount(withoutSongs.pillars(), 2), 24);  // weather on Linux, no songs
    // QML reads the pillars' and the features' fields by name.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("about"), &withoutSongs);
    QQmlExpression fields(engine.rootContext(), nullptr,
                          QStringLiteral("about.pillars[1].pillar + '|' + "
                                         "about.pillars[2].features.length + '|' + "
                                         "about.pillars[0].features[0].symbol"));
    EXPECT_EQ(fields.evaluate().toString(),
              QStringLiteral("ai|24|") + withoutSongs.pillars()[0].features[0].symbol);
    EXPECT_FALSE(fields.hasError()) << fields.error().toString().toStdString();

    env.songRecognitionOffered = [] { return true; };
    EXPECT_EQ(featureCount(AboutViewModel(env).pillars(), 2), 25);
}

TEST_F(AboutViewModelTest, AcknowledgementsAlwaysOpenOnTheirList) {
    AboutViewModel model(environment());
    EXPECT_EQ(model.acknowledgements(), nullptr);

    model.showAcknowledgements();
    auto* sheet = qobject_cast<AcknowledgementsViewModel*>(model.acknowledgements());
    ASSERT_NE(sheet, nullptr);
    sheet->viewLicense(0);
    ASSERT_TRUE(sheet->showingLicense());
    sheet->done();
    EXPECT_EQ(model.acknowledgements(), nullptr);

    model.showAcknowledgements();
    sheet = qobject_cast<AcknowledgementsViewModel*>(model.acknowledgements());
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->showingLicense());
}

// Each footer link opens its own address; nothing but web pages and mail links is ever opened.
TEST_F(AboutViewModelTest, FooterLinksOpenTheirAddressesAndOnlyWebAndMailLinks) {
    AboutViewModel model(environment());
    model.openWebSite();
    model.mailSupport();
    model.openPrivacyPolicy();
    model.openTerms();
    model.openLink(QStringLiteral("file:///home/user/.ssh/id_rsa"));
    ASSERT_EQ(workspace.opened().size(), 4u);
    EXPECT_EQ(workspace.opened()[0], "https://korvane.app");
    EXPECT_EQ(workspace.opened()[1], model.supportMailUrl().toStdString());
    EXPECT_EQ(workspace.opened()[1].rfind("mailto:support@korvane.app?subject=", 0), 0u);
    EXPECT_EQ(workspace.opened()[2], "https://korvane.app/privacy");
    EXPECT_EQ(workspace.opened()[3], "https://korvane.app/terms");
}

}  // namespace
}  // namespace korvane::app
