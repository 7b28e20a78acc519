#include <gtest/gtest.h>

#include <atomic>

#include "core/files/atomic_file.h"
#include "core/http/http_client.h"
#include "core/testing/log_capture.h"
#include "platform/testing/temp_folder.h"
#include "speech/hub/testing/hub_repository_server.h"
#include "speech/models/model_hub.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using testing::HubRepositoryServer;

const std::string kRepo = "Tamberforge/campplus-coreml";

class ModelHubFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry_.setBaseURL(hub_.base());
        context_.registry = &registry_;
        context_.session = &session_;
        context_.environment = fixedEnvironment({{"HF_TOKEN", "secret"}});
        context_.sleeper = [this](Duration delay, const CancellationToken&) {
            waits_.push_back(std::chrono::duration<double>(delay).count());
            return true;
        };
        setHubOfflineMode(false);
    }
    void TearDown() override { setHubOfflineMode(false); }

    void putFiles(int count) {
        for (int i = 0; i < count; ++i) {
            hub_.put(kRepo, "voices/v" + std::to_string(10 + i) + ".bin",
                     std::string(100 + static_cast<std::size_t>(i), 'v'));
        }
    }
    // Counts transfers running at once; each answer waits briefly for others to join.
    void trackConcurrency() {
        hub_.setOverride([this](const std::string&, const httplib::Request&, httplib::Response&) {
            const int now = ++inFlight_;
            int seen = peak_.load();
            while (now > seen && !peak_.compare_exchange_weak(seen, now)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            --inFlight_;
            return false;
        });
    }
    HubResult<void> download(DownloadConfig config = DownloadConfig::defaults(),
                             const DownloadProgressHandler& progress = {}) {
        return ModelHub::downloadFolder(Repo::campPlus, "voices", target_, config, progress, {},
                                        context_);
    }
    std::vector<std::string> downloadedLines() const {
        std::vector<std::string> lines;
        for (const auto& message : logs_.messages()) {
            if (message.starts_with("Downloaded "))
                lines.push_back(message);
        }
        return lines;
    }

    platform::testing::TempFolder folder_;
    fs::path target_ = folder_.path() / "kokoro";
    std::vector<double> waits_;
    std::atomic<int> inFlight_{0};
    std::atomic<int> peak_{0};
    HubRepositoryServer hub_;
    korvane::testing::LogCapture logs_{"DownloadUtils"};
    ModelRegistry registry_{fixedEnvironment({})};
    HttpClient client_;
    DownloadSession session_{client_};
    HubContext context_;
};

TEST_F(ModelHubFolderTest, TwelveFilesFourAtATimeWithCountLines) {
    putFiles(12);
    trackConcurrency();
    std::vector<DownloadProgress> reports;
    std::mutex reportsMutex;
    auto done = download(DownloadConfig::defaults(), [&](const DownloadProgress& p) {
        std::lock_guard guard(reportsMutex);
        reports.push_back(p);
    });
    ASSERT_TRUE(done) << done.error().description();
    for (int i = 0; i < 12; ++i) {
        const auto name = "voices/v" + std::to_string(10 + i) + ".bin";
        EXPECT_EQ(readFile(target_ / name).valueOr(""), std::string(100 + i, 'v')) << name;
    }
    EXPECT_LE(peak_.load(), 4);
    EXPECT_GE(peak_.load(), 2);
    EXPECT_EQ(downloadedLines(),
              (std::vector<std::string>{
                  "Downloaded 5/12 voices files", "Downloaded 10/12 voices files",
                  "Downloaded 12/12 voices files", "Downloaded voices from campplus"}));
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), (DownloadProgress{0.0, DownloadPhase::listing()}));
    EXPECT_DOUBLE_EQ(reports.back().fractionCompleted, 1.0);

    // A second run finds every file present: no transfer and no count line.
    logs_.clear();
    const int before = hub_.totalFileRequests();
    ASSERT_TRUE(download());
    EXPECT_EQ(hub_.totalFileRequests(), before);
    EXPECT_EQ(downloadedLines(), (std::vector<std::string>{"Downloaded voices from campplus"}));
}

TEST_F(ModelHubFolderTest, MaximumZeroFetchesOneAtATime) {
    putFiles(3);
    trackConcurrency();
    DownloadConfig config;
    config.maxConcurrentFiles = 0;
    ASSERT_TRUE(download(config));
    EXPECT_EQ(peak_.load(), 1);
}

TEST_F(ModelHubFolderTest, EmptyFolderReportsCompletion) {
    std::vector<DownloadProgress> reports;
    ASSERT_TRUE(download(DownloadConfig::defaults(),
                         [&](const DownloadProgress& p) { reports.push_back(p); }));
    EXPECT_EQ(reports, (std::vector<DownloadProgress>{{0.0, DownloadPhase::listing()},
                                                      {1.0, DownloadPhase::downloading(0, 0)}}));
    EXPECT_EQ(downloadedLines(), (std::vector<std::string>{"Downloaded voices from campplus"}));
}

TEST_F(ModelHubFolderTest, OneFailingFileStopsTheDownloadWithItsError) {
    putFiles(8);
    hub_.setOverride(
        [](const std::string& path, const httplib::Request&, httplib::Response& response) {
            if (path != "voices/v10.bin")
                return false;
            response.status = 404;
            return true;
        });
    auto done = download();
    ASSERT_FALSE(done);
    ASSERT_TRUE(done.error().is(DownloadError::Kind::downloadFailed)) << done.error().description();
    EXPECT_EQ(done.error().download()->underlying->code, 404);
}

TEST_F(ModelHubFolderTest, OfflineAndSkip) {
    putFiles(3);
    setHubOfflineMode(true);
    auto offline = download();
    ASSERT_FALSE(offline);
    EXPECT_EQ(offline.error(),
              HubError(DownloadError::networkDisabled("download(campplus/voices)")));
    setHubOfflineMode(false);

    auto done = ModelHub::downloadFolder(
        Repo::campPlus, "voices", target_, DownloadConfig::defaults(), {},
        [](std::string_view path) { return path == "voices/v11.bin"; }, context_);
    ASSERT_TRUE(done) << done.error().description();
    EXPECT_TRUE(fs::exists(target_ / "voices/v10.bin"));
    EXPECT_FALSE(fs::exists(target_ / "voices/v11.bin"));
}

TEST_F(ModelHubFolderTest, FetchWithAuthReturnsAnyAnswer) {
    auto answer =
        ModelHub::fetchWithAuth(hub_.base() + "/" + kRepo + "/resolve/main/nothing", context_);
    ASSERT_TRUE(answer) << answer.error().description();
    EXPECT_EQ(answer->status, 404);
    EXPECT_EQ(hub_.hub().seen().back().authorization, "Bearer secret");

    setHubOfflineMode(true);
    const std::string url = hub_.base() + "/x";
    EXPECT_EQ(ModelHub::fetchWithAuth(url, context_).error(),
              HubError(DownloadError::networkDisabled("fetchWithAuth(" + url + ")")));
}

TEST_F(ModelHubFolderTest, FetchFileRetriesTransientFailures) {
    hub_.put(kRepo, "vocab.json", "{\"0\":\"a\"}");
    std::atomic<int> calls{0};
    hub_.setOverride([&](const std::string&, const httplib::Request&, httplib::Response& response) {
        if (++calls > 2)
            return false;
        response.status = 502;
        return true;
    });
    const std::string url = hub_.base() + "/" + kRepo + "/resolve/main/vocab.json";
    auto body = ModelHub::fetchFile(url, "vocab.json", 4, 1.0, context_);
    ASSERT_TRUE(body) << body.error().description();
    EXPECT_EQ(*body, "{\"0\":\"a\"}");
    EXPECT_EQ(waits_, (std::vector<double>{1.0, 2.0}));

    // A missing file is no transient failure: one attempt, its error.
    waits_.clear();
    auto missing = ModelHub::fetchFile(hub_.base() + "/" + kRepo + "/resolve/main/absent", "absent",
                                       4, 1.0, context_);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().is(DownloadError::Kind::downloadFailed));
    EXPECT_TRUE(waits_.empty());

    setHubOfflineMode(true);
    EXPECT_EQ(ModelHub::fetchFile(url, "vocab.json", 4, 1.0, context_).error(),
              HubError(DownloadError::networkDisabled("fetchFile(vocab.json)")));
}

}  // namespace
}  // namespace korvane::speech
