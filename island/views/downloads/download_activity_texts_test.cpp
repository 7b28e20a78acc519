#include "island/views/downloads/download_activity_texts.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "island/views/downloads/island_download_activity_model.h"
#include "tools/downloads/testing/downloads_service_sim.h"

namespace korvane {
namespace {

TEST(DownloadActivityTexts, TabHelpAndAccessibilityFollowTheRunningDownloadsAndNewFiles) {
    struct Case {
        const char* name;
        DownloadActivity activity;
        bool hasNew;
        std::string help;
        std::string value;
    };
    const std::vector<Case> cases = {
        {"nothing runs", {}, false, "Downloads", ""},
        {"nothing runs, new files", {}, true, "Downloads", "New files"},
        {"two with a fraction",
         {.count = 2, .fraction = 0.4},
         false,
         "Downloading: 2 \u00b7 40%",
         "Downloading: 2 \u00b7 40%"},
        {"two with a fraction, new files",
         {.count = 2, .fraction = 0.4},
         true,
         "Downloading: 2 \u00b7 40%",
         "Downloading: 2 \u00b7 40%, New files"},
        {"one without a total",
         {.count = 1, .completed = 3'000'000},
         false,
         "Downloading: 1",
         "Downloading: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(downloadsTabHelpText(c.activity, "en_US"), c.help);
        EXPECT_EQ(downloadsTabAccessibilityValue(c.activity, c.hasNew, "en_US"), c.value);
    }
}

TEST(DownloadActivityTexts, StripShowsThePercentageElseTheBytesDone) {
    EXPECT_EQ(downloadStripAmountText({.count = 2, .fraction = 0.4, .completed = 10}, "en_US"),
              "40%");
    EXPECT_EQ(downloadStripAmountText({.count = 1, .completed = 3'400'000}, "en_US"), "3.4 MB");
}

TEST(DownloadActivityTexts, RingMeasures) {
    EXPECT_DOUBLE_EQ(downloadStripRingDiameter(24), 20);
    EXPECT_DOUBLE_EQ(downloadStripRingDiameter(40), 24);
    EXPECT_DOUBLE_EQ(downloadRingArrowSize(10), 7);
    EXPECT_NEAR(downloadRingArrowSize(24), 10.08, 1e-9);
    EXPECT_DOUBLE_EQ(downloadRingArc(0), 0.02);
    EXPECT_DOUBLE_EQ(downloadRingArc(0.4), 0.4);
    EXPECT_DOUBLE_EQ(downloadRingArc(1), 1);
}

TEST(IslandDownloadActivityModel, FollowsTheActivityTheNewFilesAndTheGlance) {
    korvane::testing::DownloadsServiceSim downloads;
    IslandDownloadActivityModel model(downloads);
    QSignalSpy changes(&model, &IslandDownloadActivityModel::changed);
    EXPECT_FALSE(model.running());
    EXPECT_LT(model.fraction(), 0);

    downloads.activity.set({.count = 1, .completed = 5});
    EXPECT_TRUE(model.running());
    EXPECT_LT(model.fraction(), 0);  // the ring spins

    downloads.activity.set({.count = 1, .fraction = 0.0, .completed = 5});
    EXPECT_DOUBLE_EQ(model.fraction(), 0);
    EXPECT_DOUBLE_EQ(model.arc(), 0.02);

    downloads.hasNew.set(true);
    downloads.glance.isOnRidud.set(true);
    EXPECT_TRUE(model.hasNew());
    EXPECT_TRUE(model.onRidud());
    EXPECT_EQ(changes.count(), 4);
}

}  // namespace
}  // namespace korvane
