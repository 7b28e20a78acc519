#include "assistant/labels/assistant_label_picker.h"

#include <gtest/gtest.h>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_label.h"

namespace korvane {
namespace {

using Kind = AssistantCoordinatorKind;
using Labels = std::vector<std::string>;
using AssistantLabelPickerRowState = AssistantLabelPicker::RowState;
using Target = AssistantLabelTarget;

class AssistantLabelPickerTest : public testing::AssistantCoordinatorFixture {
protected:
    AssistantLabelPickerTest() : panel(make(Kind::panel)) {}

    // A saved session of the mode, titled, carrying the labels.
    Uuid saved(Labels labels, AssistantMode mode = AssistantMode::meetingNotes,
               std::string title = "Weekly sync") {
        AssistantSessionRecord record;
        record.id = Uuid::random();
        record.startedAt = record.endedAt = mainQueue.now();
        record.mode = mode;
        record.title = std::move(title);
        if (!labels.empty())
            record.labels = std::move(labels);
        EXPECT_TRUE(sessions->upsert(record));
        return record.id;
    }

    AssistantLabelPicker picker(Target target) {
        return AssistantLabelPicker(AssistantLabelPicker::Conversation::of(*panel), *sessions,
                                    settings, std::move(target));
    }

    static const AssistantLabelPicker::Row* row(const AssistantLabelPicker::View& view,
                                                const std::string& name) {
        for (const auto& entry : view.rows)
            if (entry.name == name)
                return &entry;
        return nullptr;
    }

    std::unique_ptr<AssistantCoordinator> panel;
};

TEST_F(AssistantLabelPickerTest, AModeWithoutSeriesOffersItsHintAndOneCreateRow) {
    const Uuid id = saved({}, AssistantMode::meetingNotes, "Planning");
    AssistantLabelPicker picking = picker(Target::session(id));
    AssistantLabelPicker::View view = picking.view();
    EXPECT_EQ(view.mode, AssistantMode::meetingNotes);
    EXPECT_EQ(view.title, "Label This Session");
    EXPECT_EQ(view.subtitle, "Planning");
    EXPECT_EQ(view.placeholder, "e.g. Daily standup");
    EXPECT_EQ(view.hint, seriesHint(AssistantMode::meetingNotes));
    EXPECT_EQ(view.rowCount, 0);
    EXPECT_FALSE(view.canCreate);

    picking.query = "  Daily   standup ";
    view = picking.view();
    EXPECT_TRUE(view.canCreate);
    EXPECT_EQ(view.createText, "Create “Daily standup”");
    EXPECT_EQ(view.rowCount, 1);
    EXPECT_EQ(view.listHeight, 40);
    EXPECT_FALSE(view.hint.has_value());
    EXPECT_EQ(view.swatchSelection,
              static_cast<int>(fnv1aHash(assistantLabelKey("Daily standup")) % 8));

    picking.submit();
    EXPECT_EQ(sessions->session(id)->labels, Labels{"Daily standup"});
    EXPECT_EQ(picking.query, "");
    EXPECT_EQ(picking.view().placeholder, "Filter or create…");
}

TEST_F(AssistantLabelPickerTest, QueriesFilterAndCreateOnlyNewUsableNames) {
    saved({"Acme", "Beta", "+1"});
    const Uuid id = saved({});
    AssistantLabelPicker picking = picker(Target::session(id));
    struct Case {
        const char* query;
        Labels rows;
        bool canCreate;
        bool hint;
    };
    const Case cases[] = {
        {"", {"Acme", "Beta", "+1"}, false, false},
        {"   ", {"Acme", "Beta", "+1"}, false, false},
        {"acme", {"Acme"}, false, false},
        {"ET", {"Beta"}, true, false},
        {"+", {"+1"}, true, false},
        {"...", {}, false, false},
        {"Gamma", {}, true, false},
    };
    for (const auto& c : cases) {
        picking.query = c.query;
        const auto view = picking.view();
        Labels names;
        for (const auto& entry : view.rows)
            names.push_back(entry.name);
        EXPECT_EQ(names, c.rows) << c.query;
        EXPECT_EQ(view.canCreate, c.canCreate) << c.query;
        EXPECT_EQ(view.hint.has_value(), c.hint) << c.query;
    }

    picking.query = "   ";
    picking.submit();
    EXPECT_EQ(sessions->session(id)->labels, std::nullopt) << "a blank query files nothing";
    EXPECT_EQ(picking.query, "   ");
    EXPECT_EQ(picking.view().unusableNote, std::nullopt);
    // A name of punctuation alone says why it makes no label, and files nothing.
    picking.query = " ?!… ";
    EXPECT_EQ(picking.view().unusableNote, "A label needs at least one letter, number or symbol.");
    picking.submit();
    EXPECT_EQ(sessions->session(id)->labels, std::nullopt);
    EXPECT_EQ(picking.query, " ?!… ");
    picking.query = " ACME ";
    picking.submit();
    EXPECT_EQ(sessions->session(id)->labels, Labels{"Acme"}) << "the existing spelling";

    picking.query = std::string(40, 'x') + "  y";
    EXPECT_EQ(picking.view().createText, "Create “" + std::string(32, 'x') + "”");
}

TEST_F(AssistantLabelPickerTest, TheListGrowsToSixRowsThenScrolls) {
    const Uuid id = saved({});
    AssistantLabelPicker picking = picker(Target::session(id));
    const std::pair<int, double> cases[] = {{1, 40}, {2, 70}, {6, 190}, {7, 190}};
    int filed = 0;
    for (const auto& [rows, height] : cases) {
        while (filed < rows)
            saved({"Series " + std::to_string(++filed)});
        EXPECT_EQ(picking.view().listHeight, height) << rows;
    }
}

TEST_F(AssistantLabelPickerTest, ASessionAtTheCapOnlyTakesSeriesOff) {
    saved({"Other"});
    const Uuid id = saved({"A", "B", "C"});
    AssistantLabelPicker picking = picker(Target::session(id));
    AssistantLabelPicker::View view = picking.view();
    EXPECT_TRUE(view.atCap);
    EXPECT_EQ(view.limitNote, "A session can belong to 3 series at most.");
    EXPECT_FALSE(row(view, "Other")->enabled);
    EXPECT_TRUE(row(view, "B")->enabled);
    EXPECT_EQ(row(view, "B")->state, AssistantLabelPickerRowState::on);
    EXPECT_EQ(row(view, "B")->help, "Take this session off this series");
    EXPECT_EQ(row(view, "Other")->help, "File this session under this series");

    // Return is not blocked: a new name with a colour keeps the colour and files nothing.
    picking.query = "Fresh";
    picking.pendingColor = 6;
    picking.submit();
    EXPECT_EQ(sessions->session(id)->labels, (Labels{"A", "B", "C"}));
    EXPECT_EQ(labelColorIndex(settings, "fresh", AssistantMode::meetingNotes), 6);

    picking.toggle("b");
    view = picking.view();
    EXPECT_EQ(sessions->session(id)->labels, (Labels{"A", "C"}));
    EXPECT_FALSE(view.atCap);
    EXPECT_FALSE(view.limitNote.has_value());
    EXPECT_TRUE(row(view, "Other")->enabled);
}

TEST_F(AssistantLabelPickerTest, SeveralSessionsAreFiledTogetherAndReportWhoWasLeftOut) {
    const Uuid full1 = saved({"A", "B", "C"});
    const Uuid full2 = saved({"D", "E", "F"});
    const Uuid open1 = saved({});
    const Uuid open2 = saved({"A"});
    const Uuid unknown = Uuid::random();
    AssistantLabelPicker picking = picker(Target::sessions({unknown, open1, full1, open2, full2}));
    EXPECT_EQ(picking.view().subtitle, "Selected: 5");
    EXPECT_EQ(row(picking.view(), "A")->state, AssistantLabelPickerRowState::mixed);

    picking.query = "New";
    picking.submit();
    AssistantLabelPicker::View view = picking.view();
    EXPECT_EQ(picking.cappedOut, 2);
    EXPECT_EQ(view.limitNote, "Left out: 2 — already at 3 series.");
    EXPECT_EQ(row(view, "New")->state, AssistantLabelPickerRowState::mixed);
    EXPECT_EQ(row(view, "New")->help, "File every selected session under this series");
    EXPECT_EQ(row(view, "New")->count, 2);
    EXPECT_TRUE(row(view, "D")->enabled) << "rows of several sessions are never disabled";

    picking.toggle("New");
    EXPECT_EQ(picking.cappedOut, 2) << "filed again with the same result";
    sessions->toggleLabel("A", full1);
    sessions->toggleLabel("D", full2);
    picking.toggle("New");
    EXPECT_EQ(picking.cappedOut, 0);
    view = picking.view();
    EXPECT_EQ(row(view, "New")->state, AssistantLabelPickerRowState::on);
    EXPECT_EQ(row(view, "New")->help, "Take this series off every selected session");
    picking.toggle("NEW");
    EXPECT_EQ(picking.cappedOut, 0);
    EXPECT_FALSE(picking.view().limitNote.has_value());
    EXPECT_EQ(row(picking.view(), "New"), nullptr) << "no session carries it any more";
}

TEST_F(AssistantLabelPickerTest, TargetsWithoutRecordsFallBackToTheCoordinator) {
    saved({"Meeting series"}, AssistantMode::meetingNotes);
    saved({"Live series"}, AssistantMode::liveAnswers);
    struct Case {
        const char* name;
        Target target;
        const char* subtitle;
    };
    const Case cases[] = {
        {"no selection", Target::sessions({}), "Selected: 0"},
        {"unknown session", Target::session(Uuid::random()), "New Session"},
        {"live conversation", Target::liveConversation(), "New Session"},
    };
    for (const auto& c : cases) {
        AssistantLabelPicker picking = picker(c.target);
        const auto view = picking.view();
        EXPECT_EQ(view.mode, AssistantMode::liveAnswers) << c.name;
        EXPECT_EQ(view.subtitle, c.subtitle) << c.name;
        ASSERT_EQ(view.rows.size(), 1u) << c.name;
        EXPECT_EQ(view.rows[0].state, AssistantLabelPickerRowState::off) << c.name;
        picking.toggle("Live series");
    }
    EXPECT_EQ(panel->sessionLabels.get(), Labels{"Live series"}) << "only the live conversation";
    EXPECT_EQ(sessions->labels(AssistantMode::liveAnswers)[0].count, 1);
}

TEST_F(AssistantLabelPickerTest, TheLiveConversationIsFiledThroughTheCoordinator) {
    const AssistantConversation shown = showSpoken(*panel, "Hello", {}, true);
    AssistantLabelPicker picking = picker(Target::liveConversation());
    picking.query = "Kickoff";
    picking.submit();
    EXPECT_EQ(panel->sessionLabels.get(), Labels{"Kickoff"});
    EXPECT_EQ(sessions->session(*shown.sessionID)->labels, Labels{"Kickoff"});
    const auto view = picking.view();
    EXPECT_EQ(view.subtitle, sessions->session(*shown.sessionID)->displayTitle().first);
    EXPECT_EQ(row(view, "Kickoff")->state, AssistantLabelPickerRowState::on);
}

TEST_F(AssistantLabelPickerTest, AChosenColourBelongsToTheNewSeriesOnly) {
    saved({"Existing"});
    const Uuid id = saved({});
    setLabelColor(settings, "Existing", AssistantMode::meetingNotes, 1);
    AssistantLabelPicker picking = picker(Target::session(id));

    picking.query = "First name";
    picking.pendingColor = 5;
    picking.query = "Second name";
    EXPECT_EQ(picking.view().swatchSelection, 5) << "the choice survives edits of the query";
    picking.submit();
    EXPECT_EQ(labelColorIndex(settings, "second name", AssistantMode::meetingNotes), 5);
    EXPECT_FALSE(picking.pendingColor.has_value());
    EXPECT_EQ(row(picking.view(), "Second name")->colorIndex, 5);

    picking.query = "existing";
    picking.pendingColor = 7;
    picking.submit();
    EXPECT_EQ(labelColorIndex(settings, "Existing", AssistantMode::meetingNotes), 1);
    EXPECT_EQ(sessions->session(id)->labels, (Labels{"Second name", "Existing"}));
}

}  // namespace
}  // namespace korvane
