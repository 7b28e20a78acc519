#include "dictation/polish_models/polish_model_manager.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "core/files/disk_usage.h"
#include "core/sha256.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "core/testing/loopback_http_server.h"
#include "dictation/polish_models/polish_download_error.h"
#include "dictation/polish_models/testing/polish_model_fixture.h"
#include "platform/sim/system/network_path_sim.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::readFile;
using testing::writeFile;
using ModelDownloadStateKind = ModelDownloadState::Kind;

using testing::kRevisionA;
using testing::kRevisionB;
constexpr const char* kOldRevision = "0000000000000000000000000000000000000000";

std::string bytesOf(std::size_t size, char seed) {
    std::string bytes(size, '\0');
    for (std::size_t index = 0; index < size; ++index)
        bytes[index] = static_cast<char>(seed + index * 13 + index / 97);
    return bytes;
}

// The model hub on loopback: serves each file put into it at its hub path, honouring an
// open-ended Range; a file may be held back after its first `holdAfter` bytes until the test
// calls releaseHeld().
class ModelHub {
public:
    ModelHub() {
        loopback.server().Get(
            R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
                std::string body;
                std::size_t holdAfter = 0;
                {
                    std::lock_guard lock(mutex_);
                    requests_.push_back({request.path, request.get_header_value("Range")});
                    const auto found = files_.find(request.path);
                    if (found == files_.end()) {
                        response.status = 404;
                        response.set_chunked_content_provider("text/html", [](size_t, auto& sink) {
                            sink.done();
                            return true;
                        });
                        return;
                    }
                    body = found->second;
                    holdAfter = holdAfter_;
                }
                std::size_t from = 0;
                response.status = 200;
                const auto range = request.get_header_value("Range");
                if (range.rfind("bytes=", 0) == 0) {
                    from = std::stoul(range.substr(6));
                    response.status = 206;
                    response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", from,
                                                                     body.size() - 1, body.size()));
                }
                response.set_chunked_content_provider(
                    "application/octet-stream",
                    [this, body, from, holdAfter](size_t, httplib::DataSink& sink) {
                        std::size_t at = from;
                        if (holdAfter > 0 && at < holdAfter) {
                            if (!sink.write(body.data() + at, holdAfter - at))
                                return false;
                            at = holdAfter;
                            std::unique_lock lock(mutex_);
                            held_ = true;
                            changed_.notify_all();
                            changed_.wait_for(lock, korvane::testing::kEventDeadline,
                                              [this] { return !held_; });
                        }
                        if (at < body.size() && !sink.write(body.data() + at, body.size() - at))
                            return false;
                        sink.done();
                        return true;
                    });
            });
    }
    ~ModelHub() { releaseHeld(); }

    std::string baseURL() const { return loopback.url("/"); }
    void put(const PolishModel& model, std::string bytes) {
        std::lock_guard lock(mutex_);
        files_["/" + model.repoId + "/resolve/" + model.revision + "/" + model.fileName] =
            std::move(bytes);
    }
    void holdAfter(std::size_t bytes) {
        std::lock_guard lock(mutex_);
        holdAfter_ = bytes;
    }
    // Waits until a transfer is being held back.
    bool waitUntilHeld() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, korvane::testing::kEventDeadline, [this] { return held_; });
    }
    void releaseHeld() {
        std::lock_guard lock(mutex_);
        held_ = false;
        holdAfter_ = 0;
        changed_.notify_all();
    }
    struct Request {
        std::string path;
        std::string range;
    };
    std::vector<Request> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, std::string> files_;
    std::vector<Request> requests_;
    std::size_t holdAfter_ = 0;
    bool held_ = false;
    // Last, so that it stops serving before the state its handlers use goes.
    korvane::testing::LoopbackHttpServer loopback;
};

constexpr std::size_t kModelSize = 200'000;

class PolishModelManagerTest : public ::testing::Test {
protected:
    PolishModelManagerTest() {
        alphaBytes = bytesOf(kModelSize, 'a');
        betaBytes = bytesOf(kModelSize, 'b');
        // alpha's digest is pinned; beta's is not, and is learned from its first download.
        harness = std::make_unique<testing::PolishModelManagerHarness>(std::vector<PolishModel>{
            testing::standInPolishModel("alpha", kRevisionA, kModelSize, digestOf(alphaBytes)),
            testing::standInPolishModel("beta", kRevisionB, kModelSize)});
        auto& environment = harness->environment();
        environment.hubBaseURL = hub.baseURL();
        environment.downloadIdleTimeout = 5s;
        environment.networkPath = &network;
        environment.availableDiskCapacity = [this] { return freeSpace; };
        environment.dictationIdle = [this] { return dictationIdle; };
        environment.dropLoadedModel = [this](std::function<void()> done) {
            ++drops;
            done();
        };
        environment.loadEngine = [this] { ++loads; };
        hub.put(alpha(), alphaBytes);
        hub.put(beta(), betaBytes);
        harness->make();
    }

    static std::string digestOf(const std::string& bytes) {
        korvane::testing::TempFolder folder;
        writeFile(folder.path() / "f", bytes);
        return *sha256Hex(folder.path() / "f");
    }
    PolishModelManager& manager() { return *harness->manager; }
    const PolishModel& alpha() { return harness->environment().catalogue[0]; }
    const PolishModel& beta() { return harness->environment().catalogue[1]; }
    ManualScheduler& mainQueue() { return harness->settings.mainQueue; }
    AppSettings& settings() { return *harness->settings.settings; }
    fs::path installed(const PolishModel& model) {
        return manager().modelDirectory(model) / model.fileName;
    }
    // Runs the main queue until `condition` holds (the transfers report from their workers).
    template <class Condition>
    bool runUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            mainQueue().runPending();
            std::this_thread::sleep_for(1ms);
        }
        mainQueue().runPending();
        return condition();
    }
    bool settled(const PolishModel& model) {
        return runUntil([&] {
            return manager().state(model).kind != ModelDownloadStateKind::downloading &&
                   manager().updatingIDs.get().empty();
        });
    }
    void install(const PolishModel& model) {
        manager().download(model);
        ASSERT_TRUE(settled(model));
        ASSERT_EQ(manager().state(model), ModelDownloadState::downloaded());
    }

    ModelHub hub;
    std::string alphaBytes;
    std::string betaBytes;
    platform::NetworkPathMonitorSim network;
    std::optional<std::int64_t> freeSpace = std::int64_t{100} << 30;
    bool dictationIdle = true;
    int drops = 0;
    int loads = 0;
    std::unique_ptr<testing::PolishModelManagerHarness> harness;
};

TEST_F(PolishModelManagerTest, AFirstDownloadInstallsTheFileRecordsItAndSelectsTheModel) {
    korvane::testing::LogCapture log("PolishModel");
    std::vector<double> fractions;
    auto watch = manager().states.subscribe([&](const auto& states) {
        const auto& state = states.at("beta");
        if (state.kind == ModelDownloadStateKind::downloading)
            fractions.push_back(state.fraction);
    });
    EXPECT_EQ(settings().polishModelID.get(), "gemma-4-e2b-it-qat-gguf");
    install(beta());

    EXPECT_EQ(readFile(installed(beta())), betaBytes);
    EXPECT_FALSE(fs::exists(manager().partialFileURL(beta())));
    const auto record = manager().installedRecord("beta");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->revision, kRevisionB);
    // Not pinned in the catalogue: the digest of what arrived is kept and expected from now on.
    EXPECT_EQ(record->sha256, digestOf(betaBytes));
    EXPECT_EQ(manager().expectedDigest(beta()), digestOf(betaBytes));
    EXPECT_EQ(record->fileName, beta().fileName);
    EXPECT_EQ(record->sizeBytes, static_cast<std::int64_t>(kModelSize));
    EXPECT_TRUE(record->verified);
    EXPECT_EQ(settings().polishModelID.get(), "beta");
    EXPECT_TRUE(manager().isSelectedModelReady());
    ASSERT_GE(fractions.size(), 2u);
    EXPECT_EQ(fractions.front(), 0.0);
    EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    const auto messages = log.messages();
    EXPECT_NE(
        std::find(messages.begin(), messages.end(), std::string("Installed beta at ") + kRevisionB),
        messages.end());
    EXPECT_EQ(hub.requests().back().path,
              "/owner/beta/resolve/" + std::string(kRevisionB) + "/beta-Q4.gguf");

    // A second download while one runs starts nothing.
    manager().download(alpha());
    manager().download(alpha());
    ASSERT_TRUE(settled(alpha()));
    EXPECT_EQ(hub.requests().size(), 2u);
}

TEST_F(PolishModelManagerTest, AFailedFirstDownloadSaysWhyAndLeavesNothingBehind) {
    const std::string mismatch = "The downloaded file didn't match what Korvane expected.";
    const struct {
        const char* name;
        std::optional<std::string> served;  // none: not on the hub
        std::optional<std::int64_t> free;
        std::string message;
        bool requested;
    } cases[] = {
        {"not found", std::nullopt, std::int64_t{100} << 30,
         "The model server returned an error (404).", true},
        {"short file", alphaBytes.substr(1), std::int64_t{100} << 30, mismatch, true},
        // Of the right size, with a digest other than the pinned one.
        {"other content", betaBytes, std::int64_t{100} << 30, mismatch, true},
        {"no room", alphaBytes, 1'000'000'000,
         "Not enough disk space. Needs 1.07 GB free; 1 GB available.", false},
    };
    for (const auto& testCase : cases) {
        korvane::testing::LogCapture log("PolishModel");
        if (testCase.served) {
            hub.put(alpha(), *testCase.served);
        } else {
            hub.put(alpha(), "");
            harness->environment().hubBaseURL = hub.baseURL() + "elsewhere/";
            harness->make();
        }
        freeSpace = testCase.free;
        const auto requestsBefore = hub.requests().size();
        manager().download(alpha());
        ASSERT_TRUE(settled(alpha())) << testCase.name;
        EXPECT_EQ(manager().state(alpha()), ModelDownloadState::failed(testCase.message))
            << testCase.name;
        EXPECT_EQ(log.messages(),
                  std::vector<std::string>{"Polish model download failed: " + testCase.message})
            << testCase.name;
        EXPECT_FALSE(fs::exists(manager().partialFileURL(alpha()))) << testCase.name;
        EXPECT_FALSE(manager().isInstalled(alpha())) << testCase.name;
        EXPECT_EQ(hub.requests().size() - requestsBefore, testCase.requested ? 1u : 0u)
            << testCase.name;
        harness->environment().hubBaseURL = hub.baseURL();
        harness->make();
    }
}

TEST_F(PolishModelManagerTest, AFailedUpdateKeepsTheWorkingModelAndItsRecord) {
    // An older revision of alpha is installed and selected.
    writeFile(installed(alpha()), "the working model");
    InstalledModelRecords records;
    records["alpha"] = {kOldRevision, "feed", alpha().fileName, 17, mainQueue().now(), true};
    manager().saveInstalledModelRecords(records);
    settings().polishModelID.set("alpha");
    manager().refresh();
    EXPECT_EQ(manager().updatesAvailable.get(), std::set<std::string>{"alpha"});

    hub.put(alpha(), betaBytes);  // the right size, the wrong digest
    manager().download(alpha(), true);
    EXPECT_EQ(manager().updatingIDs.get(), std::set<std::string>{"alpha"});
    EXPECT_TRUE(manager().isSelectedModelReady());
    ASSERT_TRUE(settled(alpha()));
    EXPECT_EQ(manager().state(alpha()), ModelDownloadState::downloaded());
    EXPECT_EQ(manager().updateErrors.get().at("alpha"),
              "Couldn't update: The downloaded file didn't match what Korvane expected. Your "
              "current model is untouched.");
    EXPECT_EQ(readFile(installed(alpha())), "the working model");
    EXPECT_EQ(manager().installedModelRecords(), records);
    EXPECT_TRUE(manager().updatingIDs.get().empty());

    // The next attempt clears the message, and a good file replaces the old one.
    hub.put(alpha(), alphaBytes);
    manager().download(alpha(), true);
    EXPECT_TRUE(manager().updateErrors.get().empty());
    ASSERT_TRUE(settled(alpha()));
    EXPECT_EQ(readFile(installed(alpha())), alphaBytes);
    EXPECT_EQ(manager().installedRecord("alpha")->revision, kRevisionA);
    EXPECT_TRUE(manager().updatesAvailable.get().empty());
    // The engine let go of the old file.
    EXPECT_EQ(drops, 1);
}

TEST_F(PolishModelManagerTest, ALearnedDigestGuardsLaterDownloadsOfTheSameRevision) {
    install(beta());
    // The same revision again, now with other bytes of the same size: refused, old file kept.
    hub.put(beta(), alphaBytes);
    manager().download(beta());
    ASSERT_TRUE(settled(beta()));
    EXPECT_EQ(manager().state(beta()), ModelDownloadState::downloaded());
    EXPECT_EQ(manager().updateErrors.get().count("beta"), 1u);
    EXPECT_EQ(readFile(installed(beta())), betaBytes);
}

TEST_F(PolishModelManagerTest, ReplacingTheModelKeepsTheOldFileWholeForThoseStillReadingIt) {
    install(beta());
    // The engine has the installed file open (as it has it mapped) while an update lands.
    std::ifstream reader(installed(beta()), std::ios::binary);
    auto records = manager().installedModelRecords();
    records["beta"].revision = kOldRevision;
    manager().saveInstalledModelRecords(records);
    // An update from an older revision has no learned digest to meet: new bytes are taken.
    hub.put(beta(), alphaBytes);
    manager().download(beta(), true);
    ASSERT_TRUE(settled(beta()));
    EXPECT_EQ(manager().state(beta()), ModelDownloadState::downloaded());
    EXPECT_EQ(readFile(installed(beta())), alphaBytes);
    const std::string stillRead{std::istreambuf_iterator<char>(reader),
                                std::istreambuf_iterator<char>()};
    EXPECT_EQ(stillRead, betaBytes);
    EXPECT_EQ(manager().installedRecord("beta")->revision, kRevisionB);
    EXPECT_EQ(manager().installedRecord("beta")->sha256, digestOf(alphaBytes));
}

TEST_F(PolishModelManagerTest, ACancelledDownloadResumesWhereItStoppedAndItsLateReportsAreIgnored) {
    hub.holdAfter(50'000);
    manager().download(alpha());
    mainQueue().runPending();
    ASSERT_TRUE(hub.waitUntilHeld());
    ASSERT_TRUE(runUntil([&] { return manager().state(alpha()).fraction > 0; }));
    manager().cancelDownload(alpha());
    EXPECT_EQ(manager().state(alpha()), ModelDownloadState::notDownloaded());
    // Whatever the cancelled transfer still reports changes nothing.
    manager().waitForWorkersForTest();
    mainQueue().runPending();
    EXPECT_EQ(manager().state(alpha()), ModelDownloadState::notDownloaded());
    EXPECT_FALSE(manager().isInstalled(alpha()));
    ASSERT_TRUE(fs::exists(manager().partialFileURL(alpha())));
    const auto kept = fs::file_size(manager().partialFileURL(alpha()));
    EXPECT_GT(kept, 0u);
    EXPECT_LE(kept, 50'000u);

    hub.releaseHeld();
    install(alpha());
    EXPECT_EQ(hub.requests().back().range, fmt::format("bytes={}-", kept));
    EXPECT_EQ(readFile(installed(alpha())), alphaBytes);
}

TEST_F(PolishModelManagerTest, DeletingAModelStopsItsDownload) {
    hub.holdAfter(50'000);
    manager().download(alpha());
    mainQueue().runPending();
    ASSERT_TRUE(hub.waitUntilHeld());
    manager().deleteModel(alpha());
    EXPECT_EQ(manager().state(alpha()), ModelDownloadState::notDownloaded());
    // The transfer stops without the server going on: it is still holding back the rest.
    manager().waitForWorkersForTest();
    mainQueue().runPending();
    // It neither wrote into a new folder nor installed afterwards.
    EXPECT_FALSE(fs::exists(manager().modelDirectory(alpha())));
    EXPECT_EQ(manager().state(alpha()), ModelDownloadState::notDownloaded());
    EXPECT_EQ(manager().installedRecord("alpha"), std::nullopt);
    hub.releaseHeld();
}

TEST_F(PolishModelManagerTest, DeletingMovesTheSelectionAndSwitchesCleanUpOffWhenNothingIsLeft) {
    install(alpha());
    install(beta());
    ASSERT_EQ(settings().polishModelID.get(), "beta");
    settings().cleanupEnabled.set(true);

    manager().deleteModel(beta());
    EXPECT_EQ(settings().polishModelID.get(), "alpha");
    EXPECT_FALSE(manager().isInstalled(beta()));
    EXPECT_EQ(manager().installedRecord("beta"), std::nullopt);
    EXPECT_TRUE(settings().cleanupEnabled.get());

    // With a remote clean-up engine the switch stays as it is.
    settings().cleanupEngineID.set("remote:6f1c7a8e-2b7d-4d59-9f3c-0a4b3c2d1e0f");
    install(beta());
    manager().deleteModel(alpha());
    manager().deleteModel(beta());
    EXPECT_TRUE(settings().cleanupEnabled.get());

    // Deleting the last one while clean-up runs here switches clean-up off, and the engine lets
    // go of the default model that stays selected.
    settings().cleanupEngineID.set("builtin");
    install(alpha());
    settings().polishModelID.set("alpha");
    const int dropsBefore = drops;
    manager().deleteModel(alpha());
    mainQueue().runPending();
    EXPECT_EQ(settings().polishModelID.get(), "alpha");
    EXPECT_FALSE(settings().cleanupEnabled.get());
    EXPECT_EQ(drops, dropsBefore + 1);
}

TEST_F(PolishModelManagerTest, AnUpdateOfTheModelInUseWaitsForTheDictationToEnd) {
    install(alpha());
    auto records = manager().installedModelRecords();
    records["alpha"].revision = kOldRevision;
    manager().saveInstalledModelRecords(records);
    dictationIdle = false;
    manager().download(alpha(), true);
    ASSERT_TRUE(runUntil([&] { return mainQueue().pendingTimerCount() > 0; }));
    // Still waiting after 30 seconds of dictation...
    mainQueue().advanceBy(30s);
    EXPECT_EQ(manager().installedRecord("alpha")->revision, kOldRevision);
    EXPECT_EQ(manager().state(alpha()).kind, ModelDownloadStateKind::downloading);
    // ...and moved into place within a second of its end.
    dictationIdle = true;
    mainQueue().advanceBy(1s);
    EXPECT_EQ(manager().installedRecord("alpha")->revision, kRevisionA);

    // A dictation that never ends holds an update back for 60 seconds at most.
    records = manager().installedModelRecords();
    records["alpha"].revision = kOldRevision;
    manager().saveInstalledModelRecords(records);
    dictationIdle = false;
    manager().download(alpha(), true);
    ASSERT_TRUE(runUntil([&] { return mainQueue().pendingTimerCount() > 0; }));
    mainQueue().advanceBy(59s);
    EXPECT_EQ(manager().installedRecord("alpha")->revision, kOldRevision);
    mainQueue().advanceBy(1s);
    EXPECT_EQ(manager().installedRecord("alpha")->revision, kRevisionA);
}

TEST_F(PolishModelManagerTest, ACancelDuringTheDictationWaitLeavesTheInstalledModel) {
    install(alpha());
    auto records = manager().installedModelRecords();
    records["alpha"].revision = kOldRevision;
    manager().saveInstalledModelRecords(records);
    dictationIdle = false;
    manager().download(alpha(), true);
    ASSERT_TRUE(runUntil([&] { return mainQueue().pendingTimerCount() > 0; }));
    mainQueue().advanceBy(5s);
    manager().cancelDownload(alpha());
    dictationIdle = true;
    mainQueue().advanceBy(61s);
    mainQueue().runPending();
    EXPECT_EQ(manager().installedRecord("alpha")->revision, kOldRevision);
    EXPECT_EQ(manager().state(alpha()).kind, ModelDownloadStateKind::downloaded);
    EXPECT_TRUE(manager().updatingIDs.get().empty());
}

TEST_F(PolishModelManagerTest, StartUpReadsTheDiskIdentifiesAdoptedFilesAndWarmsUp) {
    // alpha lies on disk without a record; beta is neither there nor recorded.
    writeFile(manager().modelDirectory(alpha()) / "found.gguf", alphaBytes);
    settings().polishModelID.set("alpha");
    settings().keepPolishModelReady.set(true);
    const int loadsBefore = loads;
    manager().refresh();
    EXPECT_EQ(manager().state(alpha()), ModelDownloadState::downloaded());
    EXPECT_EQ(manager().state(beta()), ModelDownloadState::notDownloaded());
    ASSERT_TRUE(runUntil([&] { return !manager().needsIdentification(alpha()); }));
    // Its digest is the pinned one: it is the current revision.
    EXPECT_EQ(manager().installedRecord("alpha")->revision, kRevisionA);
    EXPECT_TRUE(manager().installedRecord("alpha")->verified);
    EXPECT_TRUE(manager().updatesAvailable.get().empty());
    EXPECT_EQ(loads, loadsBefore + 1);
}

// A pass that ends before its digest is applied (the program quitting) leaves the file adopted, to
// be identified at the next start, never recorded from a digest it did not finish.
TEST_F(PolishModelManagerTest, AnIdentificationCutShortLeavesTheFileAdopted) {
    writeFile(manager().modelDirectory(alpha()) / "found.gguf", alphaBytes);
    manager().refresh();
    ASSERT_EQ(manager().installedRecord("alpha")->revision, kAdoptedRevision);
    harness->manager.reset();
    mainQueue().runPending();
    const auto records = readInstalledModelRecords(harness->settings.store.standard());
    ASSERT_TRUE(records.contains("alpha"));
    EXPECT_EQ(records.at("alpha").revision, kAdoptedRevision);
    EXPECT_TRUE(records.at("alpha").sha256.empty());
    EXPECT_FALSE(records.at("alpha").verified);

    // The next start identifies it.
    harness->make();
    manager().refresh();
    ASSERT_TRUE(runUntil([&] { return !manager().needsIdentification(alpha()); }));
    EXPECT_EQ(manager().installedRecord("alpha")->revision, kRevisionA);
}

TEST_F(PolishModelManagerTest, TheNetworkPathSaysWhenADownloadWouldCost) {
    mainQueue().runPending();
    EXPECT_FALSE(manager().isNetworkExpensive.get());
    const struct {
        platform::NetworkPath path;
        bool expensive;
    } cases[] = {{{true, false}, true}, {{false, true}, true}, {{false, false}, false}};
    for (const auto& testCase : cases) {
        network.setPath(testCase.path);
        mainQueue().runPending();
        EXPECT_EQ(manager().isNetworkExpensive.get(), testCase.expensive);
    }
}

TEST(PolishModelVerificationTest, AnUnreadableFileIsReportedAsUnreadableNotAsAMismatch) {
    korvane::testing::TempFolder folder;
    const auto file = folder.path() / "model.part";
    writeFile(file, "abcdef");
    const auto pinned = testing::standInPolishModel(
        "m", kRevisionA, 6, "bef57ec7f53a6d40beb640a780a639c83bc29ac8a9816f1fc6c5c6dcd93c4721");
    EXPECT_EQ(PolishModelManager::verifyDownload(file, pinned, pinned.sha256).value(),
              pinned.sha256);
    EXPECT_EQ(PolishModelManager::verifyDownload(file, pinned, std::string(64, '0')).error(),
              PolishDownloadError::checksumMismatch().toError());
    auto other = pinned;
    other.sizeBytes = 7;
    EXPECT_EQ(PolishModelManager::verifyDownload(file, other, std::nullopt).error(),
              PolishDownloadError::sizeMismatch(7, 6).toError());
    // A folder of the expected size opens but cannot be read.
    other.sizeBytes = static_cast<std::int64_t>(
        fs::status(folder.path()).type() == fs::file_type::directory ? *fileSize(folder.path())
                                                                     : 0);
    EXPECT_EQ(PolishModelManager::verifyDownload(folder.path(), other, pinned.sha256).error(),
              PolishDownloadError::unreadable().toError());
}

// A large file over loopback arrives in thousands of chunks; the main queue hears of its progress
// at most 20 times a second (plus the end of the file), not once per chunk.
TEST(PolishModelProgressTest, ADownloadPostsAtMostTwentyProgressReportsASecond) {
    constexpr std::size_t kLargeModel = 24u << 20;
    const std::string bytes = bytesOf(kLargeModel, 'l');
    ModelHub hub;
    testing::PolishModelManagerHarness harness(
        {testing::standInPolishModel("large", kRevisionA, kLargeModel)});
    harness.environment().hubBaseURL = hub.baseURL();
    harness.environment().availableDiskCapacity = [] {
        return std::optional<std::int64_t>(std::int64_t{1} << 40);
    };
    hub.put(harness.environment().catalogue[0], bytes);
    auto& manager = harness.make();
    std::size_t reports = 0;
    auto watch = manager.states.subscribe([&](const auto& states) {
        const auto found = states.find("large");
        if (found != states.end() && found->second.kind == ModelDownloadStateKind::downloading)
            ++reports;
    });
    const auto start = std::chrono::steady_clock::now();
    manager.download(manager.catalogue()[0]);
    const auto deadline = start + 60s;
    while (manager.state(manager.catalogue()[0]).kind == ModelDownloadStateKind::downloading &&
           std::chrono::steady_clock::now() < deadline) {
        harness.settings.mainQueue.runPending();
        std::this_thread::sleep_for(1ms);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(manager.state(manager.catalogue()[0]), ModelDownloadState::downloaded());
    // The download() call's own state, then one report per 50 ms and the end of the file.
    EXPECT_LE(static_cast<double>(reports), 3 + seconds * 20)
        << reports << " in " << seconds << " s";
    EXPECT_GE(reports, 2u);
}

}  // namespace
}  // namespace korvane
