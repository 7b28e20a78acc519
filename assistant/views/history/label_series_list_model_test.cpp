#include "assistant/views/history/label_series_list_model.h"

#include <gtest/gtest.h>

#include "assistant/sessions/assistant_session_store.h"
#include "assistant/testing/assistant_coordinator_fixture.h"
#include "settings/app_settings.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class LabelSeriesListModelTest : public testing::AssistantCoordinatorFixture {
protected:
    LabelSeriesListModelTest() { ui::testing::testApplication(); }

    void saved(AssistantMode mode, std::vector<std::string> labels) {
        AssistantSessionRecord record;
        record.id = Uuid::random();
        record.startedAt = record.endedAt = mainQueue.now();
        record.mode = mode;
        record.title = "Weekly sync";
        record.labels = std::move(labels);
        EXPECT_TRUE(sessions->upsert(record));
    }

    static LabelSeriesRow series(const LabelSeriesListModel& list, const QString& name) {
        for (const LabelModeRow& mode : list.modes())
            for (const LabelSeriesRow& row : mode.series)
                if (row.name == name)
                    return row;
        ADD_FAILURE() << "no series " << name.toStdString();
        return {};
    }
};

TEST_F(LabelSeriesListModelTest, ModesWithLabelsListTheirSeriesAndOnlyTheOpenOneShowsItsDigest) {
    saved(AssistantMode::meetingNotes, {"Daily"});
    saved(AssistantMode::meetingNotes, {"Daily", "Design"});
    saved(AssistantMode::liveAnswers, {"Renewals"});
    LabelSeriesListModel list(*sessions, settings, {.locale = "en_US", .timeZone = "UTC"});

    ASSERT_EQ(list.modes().size(), 2) << "chat has no labels and is left out";
    EXPECT_EQ(list.modes()[0].series.size(), 1);
    EXPECT_EQ(list.modes()[1].series.size(), 2);
    const LabelSeriesRow renewals = series(list, "Renewals");
    EXPECT_EQ(renewals.mode, "liveAnswers");
    EXPECT_EQ(renewals.countText, "1 session");
    EXPECT_FALSE(renewals.showsDigestButton);
    EXPECT_EQ(series(list, "Daily").countText, "2 sessions");
    EXPECT_TRUE(series(list, "Daily").showsDigestButton);

    list.toggleDigest("meetingNotes", "Daily");
    list.toggleRecolor("meetingNotes", "Design");
    const LabelSeriesRow daily = series(list, "Daily");
    EXPECT_TRUE(daily.expanded);
    EXPECT_EQ(daily.digestSymbol, "chevron.up");
    EXPECT_TRUE(daily.digest.entries.isEmpty());
    EXPECT_EQ(daily.digest.emptyText, "No open action items in this series.");
    const LabelSeriesRow design = series(list, "Design");
    EXPECT_FALSE(design.expanded);
    EXPECT_EQ(design.digestSymbol, "chevron.down");
    EXPECT_EQ(design.digest, LabelDigestRow()) << "a closed series carries no digest";
    EXPECT_TRUE(design.recoloring);
    EXPECT_FALSE(daily.recoloring);
}

}  // namespace
}  // namespace korvane
