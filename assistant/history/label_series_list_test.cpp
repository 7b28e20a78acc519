#include "assistant/history/label_series_list.h"

#include <gtest/gtest.h>

#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/session_store_fixture.h"
#include "settings/app_settings_assistant.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using Series = LabelSeriesList::Series;

struct LabelSeriesListTest : testing::SessionStoreFixture {
    AssistantSessionRecord labelled(AssistantMode mode, std::vector<std::string> labels,
                                    const char* started = "2026-05-01T09:00:00Z") {
        AssistantSessionRecord r = record(started);
        r.mode = mode;
        r.labels = std::move(labels);
        return r;
    }
    std::vector<std::string> labelsOf(const AssistantSessionStore& store, Uuid id) {
        return store.session(id)->labels.value_or(std::vector<std::string>{});
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
};

TEST_F(LabelSeriesListTest, RenamingOntoASeriesOfTheSameTabMergesAndLeavesOtherTabsAlone) {
    const auto daily = labelled(AssistantMode::meetingNotes, {"Daily"});
    const auto standup = labelled(AssistantMode::meetingNotes, {"Standup"});
    const auto both = labelled(AssistantMode::meetingNotes, {"Daily", "standup"});
    const auto assist = labelled(AssistantMode::liveAnswers, {"Daily"});
    writeArchive({daily, standup, both, assist});
    auto store = open(&settings);
    LabelSeriesList list(*store, settings);

    list.beginRename({AssistantMode::meetingNotes, "Daily"});
    EXPECT_EQ(list.renameText(), "Daily");
    list.setRenameText("Standup");
    list.commitRename();
    EXPECT_FALSE(list.renaming());
    EXPECT_EQ(labelsOf(*store, daily.id), std::vector<std::string>{"Standup"});
    EXPECT_EQ(labelsOf(*store, both.id), std::vector<std::string>{"Standup"}) << "kept once";
    EXPECT_EQ(labelsOf(*store, assist.id), std::vector<std::string>{"Daily"});
    const auto notes = store->labels(AssistantMode::meetingNotes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].count, 3);
}

TEST_F(LabelSeriesListTest, ANameThatCleansToNothingIsRefusedWithAMessageAndLosesNothing) {
    const auto daily = labelled(AssistantMode::chat, {"Daily"});
    writeArchive({daily});
    auto store = open(&settings);
    LabelSeriesList list(*store, settings);
    const Series series{AssistantMode::chat, "Daily"};

    for (const char* bad : {"", "   ", "?!.,;", "\n\t"}) {
        list.beginRename(series);
        list.setRenameText(bad);
        list.commitRename();
        EXPECT_EQ(list.renaming(), series) << "the editor stays open for " << bad;
        EXPECT_EQ(list.renameError(), "A label needs at least one letter, number or symbol.");
        EXPECT_EQ(list.renameText(), bad);
        EXPECT_EQ(labelsOf(*store, daily.id), std::vector<std::string>{"Daily"});
    }
    list.setRenameText("Daily 2");
    EXPECT_EQ(list.renameError(), "") << "typing clears the message";
    list.cancelRename();
    EXPECT_FALSE(list.renaming());
    EXPECT_EQ(list.renameText(), "Daily 2") << "Cancel keeps the text";
    EXPECT_EQ(labelsOf(*store, daily.id), std::vector<std::string>{"Daily"});
}

TEST_F(LabelSeriesListTest, DeletingUnfilesOnlyThatTabAndOnlyAfterTheQuestion) {
    const auto notes = labelled(AssistantMode::meetingNotes, {"Town hall", "Q3"});
    const auto chat = labelled(AssistantMode::chat, {"Town hall"});
    writeArchive({notes, chat});
    auto store = open(&settings);
    LabelSeriesList list(*store, settings);
    const Series series{AssistantMode::meetingNotes, "Town hall"};

    list.askDelete(series);
    list.dismissDelete();
    EXPECT_FALSE(list.confirmingDelete());
    EXPECT_EQ(labelsOf(*store, notes.id).size(), 2u) << "Cancel deletes nothing";

    list.askDelete(series);
    EXPECT_EQ(list.confirmingDelete(), series);
    list.confirmDelete();
    EXPECT_FALSE(list.confirmingDelete());
    EXPECT_EQ(labelsOf(*store, notes.id), std::vector<std::string>{"Q3"});
    EXPECT_EQ(labelsOf(*store, chat.id), std::vector<std::string>{"Town hall"});
    EXPECT_EQ(store->sessions.get().size(), 2u) << "the sessions stay";
}

TEST_F(LabelSeriesListTest, OneSeriesAtATimeShowsItsSwatchesAndOneItsActionItems) {
    writeArchive({labelled(AssistantMode::meetingNotes, {"A", "B"})});
    auto store = open(&settings);
    LabelSeriesList list(*store, settings);
    const Series a{AssistantMode::meetingNotes, "A"};
    const Series b{AssistantMode::meetingNotes, "B"};

    list.toggleRecolor(a);
    list.toggleDigest(b);
    EXPECT_EQ(list.recoloring(), a);
    EXPECT_EQ(list.expanded(), b) << "the two are independent";
    list.toggleRecolor(b);
    EXPECT_EQ(list.recoloring(), b) << "opening another closes the first";
    list.toggleRecolor(b);
    EXPECT_FALSE(list.recoloring());
    list.toggleDigest(b);
    EXPECT_FALSE(list.expanded());
}

TEST_F(LabelSeriesListTest, AnUnpickedColourIsTheSameInEveryTabAndAPickOnlyChangesItsTab) {
    writeArchive({labelled(AssistantMode::meetingNotes, {"Daily"}),
                  labelled(AssistantMode::chat, {"daily"})});
    auto store = open(&settings);
    LabelSeriesList list(*store, settings);
    const Series notes{AssistantMode::meetingNotes, "Daily"};
    const Series chat{AssistantMode::chat, "daily"};
    EXPECT_EQ(list.colorIndex(notes), list.colorIndex(chat));

    const std::int64_t picked = (list.colorIndex(notes) + 3) % 8;
    list.chooseColor(notes, picked);
    EXPECT_EQ(list.colorIndex(notes), picked);
    EXPECT_NE(list.colorIndex(chat), picked);

    // The picked colour follows a rename.
    list.beginRename(notes);
    list.setRenameText("Standup");
    list.commitRename();
    EXPECT_EQ(list.colorIndex({AssistantMode::meetingNotes, "Standup"}), picked);
}

TEST_F(LabelSeriesListTest, TheDigestReadsTheSeriesMeetingsAndCountsThoseWithoutAHeading) {
    auto owes = labelled(AssistantMode::meetingNotes, {"Daily"}, "2026-05-03T09:00:00Z");
    owes.answers = {
        {.text = "## Action items\n- Send the deck\n- None", .model = "m", .date = owes.startedAt}};
    auto unread = labelled(AssistantMode::meetingNotes, {"Daily"}, "2026-05-02T09:00:00Z");
    unread.answers = {{.text = "Just a summary.", .model = "m", .date = unread.startedAt}};
    const auto other = labelled(AssistantMode::meetingNotes, {"Weekly"});
    writeArchive({owes, unread, other});
    auto store = open(&settings);
    LabelSeriesList list(*store, settings);

    const auto digest = list.digest({AssistantMode::meetingNotes, "Daily"});
    EXPECT_EQ(digest.givenSessionCount, 2);
    EXPECT_EQ(digest.readSessionCount, 1);
    ASSERT_EQ(digest.entries.size(), 1u);
    EXPECT_EQ(digest.entries[0].sessionID, owes.id);
    EXPECT_EQ(digest.entries[0].items, std::vector<std::string>{"Send the deck"});
}

}  // namespace
}  // namespace korvane
