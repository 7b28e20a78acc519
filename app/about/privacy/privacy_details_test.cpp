#include "app/about/privacy/privacy_details.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/about/about_view_model.h"
#include "app/about/privacy/privacy_details_view_model.h"
#include "app/about/program_privacy.h"
#include "core/scheduling/manual_scheduler.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/system/host_info_sim.h"
#include "platform/sim/windows/workspace_sim.h"
#include "ui/pictures/symbol_map.h"
#include "ui/testing/symbol_icon_file.h"
#include "ui/testing/test_application.h"
#include "ui/testing/title_case_words.h"

namespace korvane::app {
namespace {

using Use = PrivacyReport::EngineUse;

Use engineUse(EngineSlot slot, std::string name, EngineDestination destination, bool inUse = true) {
    Use use;
    use.slot = slot;
    use.engineName = std::move(name);
    use.destination = std::move(destination);
    use.inUse = inUse;
    return use;
}

// The report of a set-up where every engine is the built-in model.
PrivacyReport localReport() {
    PrivacyInputs inputs;
    inputs.builtinModelName = "Gemma 4";
    inputs.cleanupOn = true;
    return PrivacyReport(inputs);
}

const PrivacyDetailsSection& sectionTitled(const std::vector<PrivacyDetailsSection>& sections,
                                           const std::string& title) {
    for (const auto& section : sections) {
        if (section.title == title)
            return section;
    }
    throw std::runtime_error("no section " + title);
}

std::vector<std::string> sectionTitles(const PrivacyDetailsSection& section) {
    std::vector<std::string> out;
    for (const auto& row : section.rows)
        out.push_back(row.title);
    return out;
}

TEST(PrivacyDetailsTest, ALocalSetUpShowsFiveEngineRowsOnly) {
    const auto sections = privacyDetailsSections(localReport(), {}, "en");
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[0].title, "On This Computer");
    EXPECT_EQ(sections[1].title, "AI Engines");
    EXPECT_EQ(sections[2].title, "Online Features");
    EXPECT_EQ(sections[3].title, "Korvane Itself");

    const auto& engines = sections[1];
    EXPECT_EQ(sectionTitles(engines), (std::vector<std::string>{"Cleanup", "Translation", "Assist",
                                                                "Meeting Notes", "Chat"}));
    ASSERT_TRUE(engines.footnote);
    for (const auto& row : engines.rows) {
        if (row.title == "Translation") {
            EXPECT_EQ(row.status, "Not in Use");
            EXPECT_EQ(row.statusTone, PrivacyStatusTone::secondary);
            EXPECT_TRUE(row.detail.empty());
        } else {
            EXPECT_EQ(row.status, "On This Computer");
            EXPECT_EQ(row.statusTone, PrivacyStatusTone::stays);
            EXPECT_EQ(row.detail,
                      (std::vector<std::string>{"Nothing is sent: it runs on this computer."}));
        }
    }
    EXPECT_EQ(engines.rows[0].symbol, "wand.and.sparkles");
    EXPECT_EQ(engines.rows[4].symbol, "text.bubble");
    EXPECT_EQ(engines.rows[2].text, "Gemma\u00a04") << "the assistant's slots have no features";
}

TEST(PrivacyDetailsTest, TheEngineTextListsTheSlotsFeaturesAndKeepsTheNameOnOneLine) {
    Use cleanup =
        engineUse(EngineSlot::cleanup, "Qwen 3 1.7B", EngineDestination::thisMac(), false);
    EXPECT_EQ(privacyEngineText(cleanup, "en_GB"),
              "Cleanup, Correct Selection and Edit Selection \u00b7 Qwen\u00a03\u00a01.7B");
    EXPECT_TRUE(privacyEngineDetail(cleanup).empty()) << "out of use: no detail";
    EXPECT_EQ(privacyEngineRow(cleanup, "en").status, "Not in Use");

    const Use translation = engineUse(EngineSlot::translation, "GPT", EngineDestination::thisMac());
    EXPECT_EQ(privacyEngineText(translation, "en"),
              "Translate Dictation and Translate Selection \u00b7 GPT");
}

TEST(PrivacyDetailsTest, EngineDetailsSayWhereTheTextGoes) {
    Use missing = engineUse(EngineSlot::chat, "\u2014", EngineDestination::thisMac());
    missing.missing = true;
    EXPECT_TRUE(privacyEngineDetail(missing).empty());
    EXPECT_EQ(privacyEngineRow(missing, "en").status, "On This Computer");
    EXPECT_TRUE(privacyEngineRow(missing, "en").text.ends_with("\u2014"));

    Use proxy = engineUse(EngineSlot::assist, "Claude", EngineDestination::thisMac());
    proxy.claudeFolder = "notes";
    proxy.localServer = "127.0.0.1:4000";
    EXPECT_EQ(privacyEngineDetail(proxy),
              (std::vector<std::string>{
                  "Nothing is sent: the server at 127.0.0.1:4000 is on this computer."}));

    Use anthropic = engineUse(EngineSlot::assist, "Claude", EngineDestination::anthropic());
    anthropic.claudeFolder = "Project Notes";
    EXPECT_EQ(privacyEngineDetail(anthropic),
              (std::vector<std::string>{
                  "The call's transcript, what you ask and any screenshots go to Anthropic.",
                  "So do the files Claude reads in \u201cProject Notes\u201d."}));
    anthropic.claudeFolder = "";
    EXPECT_EQ(privacyEngineDetail(anthropic).size(), 1u) << "no folder: no second sentence";

    const auto row = privacyEngineRow(
        engineUse(EngineSlot::meetingNotes, "Mistral", EngineDestination::server("Mistral")), "en");
    EXPECT_EQ(row.status, "Sent to Mistral");
    EXPECT_EQ(row.statusTone, PrivacyStatusTone::leaves);
    EXPECT_EQ(row.detail,
              (std::vector<std::string>{
                  "The meeting's transcript and what you ask about it go to Mistral."}));
}

TEST(PrivacyDetailsTest, RecipientAndClaudeRowsAppearOnlyWhenTheReportHasThem) {
    PrivacyReport report = localReport();
    report.attendeeNameRecipients = {"OpenAI", "Anthropic"};
    report.sessionTitleRecipients = {"Anthropic"};
    report.claudeCodeInUse = true;
    auto engines = sectionTitled(privacyDetailsSections(report, {}, "en"), "AI Engines");
    ASSERT_EQ(engines.rows.size(), 8u);
    EXPECT_EQ(engines.rows[5].text,
              "Names from your calendar go to OpenAI and Anthropic along with the meeting. Turn "
              "this off in Settings ▸ Calendar.");
    EXPECT_EQ(engines.rows[6].text,
              "When a session ends, its transcript and the names of your series go to Anthropic "
              "to give it a title and summary.");
    EXPECT_EQ(engines.rows[7].title, "Claude Code");
    EXPECT_TRUE(engines.rows[7].text.ends_with("Anthropic or another provider."));
    for (std::size_t i = 5; i < 8; ++i)
        EXPECT_EQ(engines.rows[i].status, std::nullopt);

    report.claudeCodeConnectorCheck = true;
    engines = sectionTitled(privacyDetailsSections(report, {}, "en"), "AI Engines");
    EXPECT_TRUE(engines.rows[7].text.ends_with(
        " At launch, Korvane may also ask it which connectors it can use."));
}

TEST(PrivacyDetailsTest, HeadingsRowTitlesAndStatusWordsAreInTitleCase) {
    PrivacyReport report = localReport();
    report.attendeeNameRecipients = {"OpenAI"};
    report.sessionTitleRecipients = {"OpenAI"};
    report.claudeCodeInUse = true;
    report.remindersOn = report.downloadsOn = report.lyricsOn = true;
    report.engines[1] = engineUse(EngineSlot::translation, "GPT", EngineDestination::server("OpenAI"));
    for (const auto& section : privacyDetailsSections(report, {}, "en")) {
        EXPECT_EQ(ui::testing::lowerCaseWords(section.title), std::vector<std::string>{})
            << section.title;
        for (const auto& row : section.rows) {
            EXPECT_EQ(ui::testing::lowerCaseWords(row.title), std::vector<std::string>{})
                << row.title;
            if (row.status)
                EXPECT_EQ(ui::testing::lowerCaseWords(*row.status), std::vector<std::string>{})
                    << *row.status;
        }
    }
}

TEST(PrivacyDetailsTest, SwitchesShowAsOnOrOff) {
    PrivacyReport report = localReport();
    report.remindersOn = report.downloadsOn = report.lyricsOn = true;
    const auto sections = privacyDetailsSections(report, {}, "en");
    const struct {
        const char* section;
        const char* row;
        std::optional<std::string> status;
    } cases[] = {
        {"On This Computer", "Speech Recognition", std::nullopt},
        {"On This Computer", "Camera", std::nullopt},
        {"On This Computer", "Reminders", "On"},
        {"On This Computer", "Notifications", "Off"},
        {"On This Computer", "Downloads", "On"},
        {"On This Computer", "Wallpaper", "Off"},
        {"Online Features", "Weather", "Off"},
        {"Online Features", "Lyrics", "On"},
        {"Online Features", "Cover Art", "Off"},
    };
    for (const auto& item : cases) {
        bool found = false;
        for (const auto& row : sectionTitled(sections, item.section).rows) {
            if (row.title != item.row)
                continue;
            found = true;
            EXPECT_EQ(row.status, item.status) << item.row;
        }
        EXPECT_TRUE(found) << item.row;
    }
    const auto& online = sectionTitled(sections, "Online Features");
    EXPECT_EQ(online.rows[1].text,
              "LRCLIB (lrclib.net) gets the title, artist, album and length of the song that's "
              "playing, and which version of Korvane is asking.");
    // Covers are asked of the store search service for any player's song that shows none, so
    // the row names that service's host, as the lyrics row names its own.
    EXPECT_EQ(online.rows[2].text,
              "For a song whose player shows no cover, the iTunes Search service "
              "(itunes.apple.com) gets its title and artist, and your region, to find one.");
    PrivacyDetailsFacts moved;
    moved.artworkHost = "covers.example";
    EXPECT_NE(sectionTitled(privacyDetailsSections(report, moved, "en"), "Online Features")
                  .rows[2]
                  .text.find("(covers.example)"),
              std::string::npos);
}

TEST(PrivacyDetailsTest, RowsOfWhatThePlatformCannotDoAreLeftOut) {
    PrivacyReport report = localReport();
    auto sections = privacyDetailsSections(report, {}, "en");
    EXPECT_EQ(sectionTitles(sectionTitled(sections, "Korvane Itself")),
              (std::vector<std::string>{"Model Downloads"}));
    EXPECT_EQ(sectionTitles(sectionTitled(sections, "Online Features")),
              (std::vector<std::string>{"Weather", "Lyrics", "Cover Art"}));

    PrivacyDetailsFacts facts;
    facts.updateServerHost = "updates.example.com";
    facts.songRecognitionOffered = true;
    sections = privacyDetailsSections(report, facts, "en");
    EXPECT_EQ(sectionTitled(sections, "Korvane Itself").rows[0].text,
              "Korvane asks updates.example.com for a newer version only when you check.");
    EXPECT_EQ(sectionTitles(sectionTitled(sections, "Online Features")).back(), "Recognize Song");
    report.automaticUpdateChecks = true;
    EXPECT_EQ(
        sectionTitled(privacyDetailsSections(report, facts, "en"), "Korvane Itself").rows[0].text,
        "Korvane asks updates.example.com for a newer version automatically.");
}

TEST(PrivacyDetailsTest, EverySymbolOfTheSheetHasAnInstalledIcon) {
    std::ifstream file(KORVANE_SOURCE_DIR "/resources/symbol_map.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto map = ui::SymbolMap::parse(text.str());
    ASSERT_TRUE(map) << map.error().message;

    PrivacyReport report = localReport();
    report.attendeeNameRecipients = report.sessionTitleRecipients = {"OpenAI"};
    report.claudeCodeInUse = true;
    const PrivacyDetailsFacts everything{.updateServerHost = "updates.example.com",
                                         .songRecognitionOffered = true};
    std::size_t rows = 0;
    for (const auto& section : privacyDetailsSections(report, everything, "en")) {
        for (const auto& row : section.rows) {
            ++rows;
            const auto path = ui::testing::symbolIconFile(*map, row.symbol, KORVANE_SOURCE_DIR);
            ASSERT_TRUE(path) << row.symbol << " is not in the symbol map";
            EXPECT_TRUE(std::filesystem::exists(*path)) << row.symbol << ": " << *path;
        }
    }
    EXPECT_EQ(rows, 8u + 8u + 4u + 2u);
}

TEST(PrivacyDetailsTest, SupportDetailsNameEachSlotsEngineAndDestinationWithoutHosts) {
    PrivacyReport report = localReport();
    report.engines[0] = engineUse(EngineSlot::cleanup, "GPT", EngineDestination::server("OpenAI"));
    report.engines[2] =
        engineUse(EngineSlot::assist, "Gateway", EngineDestination::server("llm.internal.example"));
    report.engines[4] = engineUse(EngineSlot::chat, "Claude", EngineDestination::anthropic());
    EXPECT_EQ(supportEngineUses(report),
              (std::vector<SupportEngineUse>{{"Cleanup", "GPT", "OpenAI"},
                                             {"Translation", "Gemma 4", "this computer"},
                                             {"Assist", "Gateway", "remote server"},
                                             {"Meeting Notes", "Gemma 4", "this computer"},
                                             {"Chat", "Claude", "Anthropic"}}));
}

class PrivacyDetailsSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    ManualScheduler scheduler;
    platform::PasteboardSim pasteboard;
    platform::WorkspaceSim workspace;
    platform::HostInfoSim host;
};

TEST_F(PrivacyDetailsSheetTest, TheAboutWindowOpensAFreshReportEachTimeAndDoneClosesIt) {
    AboutEnvironment env{scheduler, pasteboard, workspace, host};
    EXPECT_FALSE(AboutViewModel(env).privacyDetailsAvailable()) << "no report: no button";

    int built = 0;
    env.privacyReport = [&built] {
        ++built;
        PrivacyReport report = localReport();
        report.engines[0].engineName = "Build " + std::to_string(built);
        return report;
    };
    AboutViewModel about(env);
    EXPECT_TRUE(about.privacyDetailsAvailable());
    EXPECT_EQ(about.privacyDetails(), nullptr);

    about.showPrivacyDetails();
    auto* sheet = qobject_cast<PrivacyDetailsViewModel*>(about.privacyDetails());
    ASSERT_NE(sheet, nullptr);
    const auto sections = sheet->sections();
    ASSERT_EQ(sections.size(), 4);
    const auto& engineRows = sections[1].rows;
    ASSERT_EQ(engineRows.size(), 5);
    const auto& cleanup = engineRows[0];
    EXPECT_TRUE(cleanup.text.endsWith(QStringLiteral("Build\u00a01")));
    EXPECT_EQ(cleanup.statusTone, PrivacyDetailsViewModel::Stays);
    EXPECT_EQ(cleanup.detail.size(), 1);

    sheet->done();
    EXPECT_EQ(about.privacyDetails(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    about.showPrivacyDetails();
    sheet = qobject_cast<PrivacyDetailsViewModel*>(about.privacyDetails());
    ASSERT_NE(sheet, nullptr);
    const auto again = sheet->sections()[1].rows[0];
    EXPECT_TRUE(again.text.endsWith(QStringLiteral("Build\u00a02")))
        << "each opening shows a report built for it";
}

}  // namespace
}  // namespace korvane::app
