#include <gtest/gtest.h>

#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/session_store_fixture.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_label.h"
#include "settings/assistant/assistant_label_colors.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using SessionEditsTest = testing::SessionStoreFixture;
using Labels = std::vector<std::string>;

AssistantSessionRecord labelled(Labels labels, std::optional<AssistantMode> mode = std::nullopt) {
    AssistantSessionRecord record = testing::SessionStoreFixture::record("2026-05-01T09:00:00Z");
    if (!labels.empty())
        record.labels = std::move(labels);
    record.mode = mode;
    return record;
}

TEST_F(SessionEditsTest, UpsertOfANewSessionRespectsTheHistorySetting) {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    settings.assistantSessionHistoryEnabled.set(false);
    auto store = open(&settings);
    AssistantSessionRecord fresh = record("2026-05-01T09:00:00Z");
    EXPECT_FALSE(store->upsert(fresh));
    EXPECT_TRUE(store->sessions.get().empty());
    EXPECT_EQ(store->revision(), 0u);
    EXPECT_TRUE(store->liveIDsForTest().empty());
    EXPECT_FALSE(std::filesystem::exists(folder));

    settings.assistantSessionHistoryEnabled.set(true);
    ASSERT_TRUE(store->upsert(fresh));
    settings.assistantSessionHistoryEnabled.set(false);
    fresh.lines.clear();
    EXPECT_TRUE(store->upsert(fresh)) << "a stored session is still replaced";
    EXPECT_TRUE(store->session(fresh.id)->lines.empty());
}

TEST_F(SessionEditsTest, SingleFieldEditsFollowTheirRules) {
    AssistantSessionRecord plain = labelled({});
    AssistantSessionRecord tagged = labelled({"Acme"});
    writeArchive({plain, tagged});
    auto store = open();
    const CalendarEventSnapshot suggestion{.title = "Standup", .binding = CalendarBinding::matched};

    store->setSuggestedCalendarEvent(suggestion, plain.id);
    store->acceptSuggestedCalendarEvent(plain.id);
    EXPECT_EQ(store->session(plain.id)->calendarEvent->binding, CalendarBinding::manual);
    EXPECT_EQ(store->session(plain.id)->suggestedCalendarEvent, std::nullopt);
    const auto revision = store->revision();
    store->setSuggestedCalendarEvent(suggestion, plain.id);
    EXPECT_EQ(store->revision(), revision) << "no suggestion beside an attached meeting";

    store->setMeetingSetup(std::nullopt, plain.id);
    AssistantMeetingSetup hosting;
    hosting.role = "host";
    store->setMeetingSetup(hosting, plain.id);
    store->setMeetingSetup(hosting, plain.id);
    EXPECT_EQ(store->revision(), revision + 1) << "an unchanged setup is skipped";

    store->setGeneratedTitle("Title", "Summary", "Suggested", plain.id);
    store->setGeneratedTitle("Title", "Summary", "Suggested", tagged.id);
    EXPECT_EQ(store->session(plain.id)->suggestedLabel, "Suggested");
    EXPECT_EQ(store->session(tagged.id)->suggestedLabel, std::nullopt);
    EXPECT_EQ(store->session(tagged.id)->summary, "Summary");

    store->rename(plain.id, "  Planning \n");
    EXPECT_EQ(store->session(plain.id)->title, "Planning");
    store->rename(plain.id, "   ");
    EXPECT_EQ(store->session(plain.id)->title, std::nullopt);

    store->acceptSuggestedLabel(plain.id);
    EXPECT_EQ(store->session(plain.id)->labels, Labels{"Suggested"});
    EXPECT_EQ(store->session(plain.id)->suggestedLabel, std::nullopt);
    // A proposal the session was given by hand since, in another letter case: accepting keeps
    // that one label and takes nothing off.
    store->setLabels({}, plain.id);
    store->setGeneratedTitle("Title", "Summary", "Suggested", plain.id);
    store->toggleLabel("suggested", plain.id);
    store->acceptSuggestedLabel(plain.id);
    EXPECT_EQ(store->session(plain.id)->labels, Labels{"suggested"});
    EXPECT_EQ(store->session(plain.id)->suggestedLabel, std::nullopt);

    const auto before = store->revision();
    store->rename(Uuid::random(), "x");
    store->toggleLabel("x", Uuid::random());
    store->dismissSuggestedLabel(Uuid::random());
    EXPECT_EQ(store->revision(), before) << "unknown ids change nothing";
    settle();
    EXPECT_EQ(archiveOnDisk(), store->sessions.get());
}

TEST_F(SessionEditsTest, ToggleAddAndRemoveKeepThreeLabelsOneBySpelling) {
    const AssistantSessionRecord full = labelled({"A", "B", "C"});
    const AssistantSessionRecord carrying = labelled({"acme"});
    AssistantSessionRecord open1 = labelled({"B"});
    open1.suggestedLabel = "Other";
    const AssistantSessionRecord open2 = labelled({});
    writeArchive({full, carrying, open1, open2});
    auto store = open();

    store->toggleLabel("ACME", carrying.id);
    EXPECT_EQ(store->session(carrying.id)->labels, std::nullopt) << "another case removes it";
    store->toggleLabel("D", full.id);
    EXPECT_EQ(store->session(full.id)->labels, (Labels{"A", "B", "C"}));
    store->toggleLabel(" !? ", open2.id);
    store->toggleLabel("  ", open2.id);
    EXPECT_EQ(store->session(open2.id)->labels, std::nullopt);

    store->toggleLabel("acme", carrying.id);
    const auto writes = store->archiveWritesForTest();
    EXPECT_EQ(store->addLabel(" Acme ", {full.id, carrying.id, open1.id, open2.id}), 1u);
    EXPECT_EQ(store->session(open1.id)->labels, (Labels{"B", "Acme"}));
    EXPECT_EQ(store->session(open1.id)->suggestedLabel, std::nullopt);
    EXPECT_EQ(store->session(open2.id)->labels, Labels{"Acme"});
    EXPECT_EQ(store->session(carrying.id)->labels, Labels{"acme"});
    EXPECT_EQ(store->labels(AssistantMode::liveAnswers),
              (std::vector<AssistantLabelUsage>{{"A", 1}, {"B", 2}, {"C", 1}, {"acme", 3}}));
    EXPECT_EQ(store->addLabel("...", {open2.id}), 0u);

    store->removeLabel("ACME", {carrying.id, open2.id, full.id});
    EXPECT_EQ(store->session(carrying.id)->labels, std::nullopt);
    EXPECT_EQ(store->session(open2.id)->labels, std::nullopt);
    settle();
    EXPECT_LE(store->archiveWritesForTest(), writes + 2) << "one archive mark per operation";
    EXPECT_EQ(store->sessionsIn(AssistantMode::liveAnswers, AssistantLabelFilter::named("acme")),
              std::vector{*store->session(open1.id)});
    EXPECT_EQ(
        store->sessionsIn(AssistantMode::liveAnswers, AssistantLabelFilter::unlabeled()).size(),
        2u);
    EXPECT_TRUE(
        store->sessionsIn(AssistantMode::liveAnswers, AssistantLabelFilter::named("!!")).empty());
}

TEST_F(SessionEditsTest, FiltersMatchEverySpellingOfALabel) {
    const AssistantSessionRecord composed = labelled({"Caf\u00E9"});
    AssistantSessionRecord emptyList = labelled({});
    emptyList.labels = Labels{};
    writeArchive({composed, emptyList});
    auto store = open();
    const auto ids = [&](const AssistantLabelFilter& filter) {
        std::vector<Uuid> found;
        for (const auto& record : store->sessionsIn(AssistantMode::liveAnswers, filter))
            found.push_back(record.id);
        return found;
    };
    EXPECT_EQ(ids(AssistantLabelFilter::named("CAFE\u0301")), std::vector{composed.id});
    EXPECT_NE(AssistantLabelFilter::named("caf\u00E9"), AssistantLabelFilter::named("Caf\u00E9"));
    EXPECT_EQ(ids(AssistantLabelFilter::named("caf\u00E9")),
              ids(AssistantLabelFilter::named("Caf\u00E9")));
    EXPECT_EQ(ids(AssistantLabelFilter::unlabeled()), std::vector{emptyList.id});
    EXPECT_EQ(ids(AssistantLabelFilter::all()).size(), 2u);
}

TEST_F(SessionEditsTest, RenamingAndDeletingALabelStayWithinItsModeAndMoveItsColour) {
    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    const AssistantSessionRecord both = labelled({"Alpha", "Beta"}, AssistantMode::meetingNotes);
    const AssistantSessionRecord alpha = labelled({"alpha"}, AssistantMode::meetingNotes);
    const AssistantSessionRecord chat = labelled({"Alpha"}, AssistantMode::chat);
    writeArchive({both, alpha, chat});
    auto store = open(&settings);
    settings.assistantLabelColors.set(
        {{assistantLabelColorKey("Alpha", AssistantMode::meetingNotes), 4}});

    EXPECT_EQ(store->renameLabel("ALPHA", "  Beta ", AssistantMode::meetingNotes), "Beta");
    EXPECT_EQ(store->session(both.id)->labels, Labels{"Beta"}) << "merged into one entry";
    EXPECT_EQ(store->session(alpha.id)->labels, Labels{"Beta"});
    EXPECT_EQ(store->session(chat.id)->labels, Labels{"Alpha"});
    EXPECT_EQ(store->labels(AssistantMode::meetingNotes),
              (std::vector<AssistantLabelUsage>{{"Beta", 2}}));
    EXPECT_EQ(labelColorIndex(settings, "Beta", AssistantMode::meetingNotes), 4);
    EXPECT_EQ(store->renameLabel("Gamma", "Delta", AssistantMode::meetingNotes), std::nullopt);
    EXPECT_EQ(store->renameLabel("Beta", "***", AssistantMode::meetingNotes), std::nullopt);

    store->deleteLabel("beta", AssistantMode::meetingNotes);
    EXPECT_EQ(store->session(both.id)->labels, std::nullopt);
    EXPECT_EQ(store->labels(AssistantMode::meetingNotes), std::vector<AssistantLabelUsage>{});
    EXPECT_EQ(store->labels(AssistantMode::chat), (std::vector<AssistantLabelUsage>{{"Alpha", 1}}));
    settle();
    EXPECT_EQ(archiveOnDisk(), store->sessions.get());
}

}  // namespace
}  // namespace korvane
