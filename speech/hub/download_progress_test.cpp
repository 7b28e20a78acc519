#include "speech/hub/download_progress.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane::speech {
namespace {

struct Recorder {
    std::vector<DownloadProgress> seen;
    ProgressReporter reporter(double weight) {
        return {[this](const DownloadProgress& p) { seen.push_back(p); }, weight};
    }
};

TEST(ConcurrentProgressTest, WithoutFilesEveryReportIsTheFullWeight) {
    Recorder recorder;
    ConcurrentProgress progress(recorder.reporter(0.8), 0, 0);
    progress.fileCompleted(0, 10);
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_DOUBLE_EQ(recorder.seen[0].fractionCompleted, 0.8);
}

TEST(ConcurrentProgressTest, UnknownSizesStepByWholeFilesAndIgnoreBytes) {
    Recorder recorder;
    ConcurrentProgress progress(recorder.reporter(0.5), 0, 4);
    progress.update(0, 1000);
    EXPECT_TRUE(recorder.seen.empty());
    progress.fileCompleted(0, 1000);
    EXPECT_EQ(progress.fileCompleted(1, 1000), 2);
    EXPECT_DOUBLE_EQ(recorder.seen.back().fractionCompleted, 0.25);
    EXPECT_EQ(recorder.seen.back().phase, DownloadPhase::downloading(2, 4));
}

TEST(ConcurrentProgressTest, KnownSizesCountBytesAndNeverGoBack) {
    Recorder recorder;
    ConcurrentProgress progress(recorder.reporter(1.0), 400, 2);
    auto first = progress.fileProgressHandler(0);
    first(50, 100);
    EXPECT_DOUBLE_EQ(recorder.seen.back().fractionCompleted, 0.125);
    progress.fileCompleted(0, 100);
    EXPECT_DOUBLE_EQ(recorder.seen.back().fractionCompleted, 0.25);
    progress.update(1, 200);
    EXPECT_DOUBLE_EQ(recorder.seen.back().fractionCompleted, 0.75);
    progress.update(1, 0);  // the second file restarts after a failure
    EXPECT_DOUBLE_EQ(recorder.seen.back().fractionCompleted, 0.75);
    EXPECT_EQ(recorder.seen.back().phase, DownloadPhase::downloading(1, 2));
}

TEST(ConcurrentProgressTest, NegativeByteCountStillCountsTheFile) {
    Recorder recorder;
    ConcurrentProgress progress(recorder.reporter(1.0), 100, 2);
    EXPECT_EQ(progress.fileCompleted(0, -5), 1);
    EXPECT_DOUBLE_EQ(recorder.seen.back().fractionCompleted, 0.0);
    EXPECT_EQ(recorder.seen.back().phase, DownloadPhase::downloading(1, 2));
}

TEST(SequentialProgressTest, MapsBytesOfFilesFetchedInTurn) {
    Recorder recorder;
    const auto reporter = recorder.reporter(0.5);
    reportSequentialDownloadProgress(10, 100, 0, 1, 2, reporter);
    EXPECT_TRUE(recorder.seen.empty());  // unknown total: nothing
    reportSequentialDownloadProgress(100, 100, 400, 1, 2, reporter);
    EXPECT_DOUBLE_EQ(recorder.seen.back().fractionCompleted, 0.25);
    reportSequentialDownloadProgress(900, 100, 400, 1, 2, reporter);
    EXPECT_DOUBLE_EQ(recorder.seen.back().fractionCompleted, 0.5);  // capped at 1 x weight
    reportSequentialDownloadProgress(0, 0, 400, 0, 0, reporter);
    EXPECT_DOUBLE_EQ(recorder.seen.back().fractionCompleted, 0.5);  // no files: all done
}

}  // namespace
}  // namespace korvane::speech
