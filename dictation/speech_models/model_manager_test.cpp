#include "dictation/speech_models/model_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "core/testing/temp_folder.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using ModelDownloadStateKind = ModelDownloadState::Kind;

const ASRModel kSystem = ASRModel::model("apple-speech-analyzer");
const ASRModel kParakeet = ASRModel::model("parakeet-ultra-0.6b-int8");
const ASRModel kNemotron = ASRModel::model("nemotron-multilingual-0.6b-2240ms");
const ASRModel kSenseVoice = ASRModel::model("sensevoice-small-int8");

void touch(const fs::path& file, std::size_t bytes = 16) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << std::string(bytes, 'm');
}

// Lays out what a complete download of each engine leaves on disk.
void installFiles(const fs::path& root, ModelEngine engine) {
    switch (engine) {
        case ModelEngine::parakeetUltra:
            for (const char* name : {"Preprocessor.mlmodelc", "Encoder.mlmodelc",
                                     "Decoder.mlmodelc", "JointDecisionv3.mlmodelc"})
                touch(root / "parakeet-ultra" / name / "coremldata.bin");
            touch(root / "parakeet-ultra" / "parakeet_vocab.json");
            break;
        case ModelEngine::senseVoiceInt8:
            for (const char* name :
                 {"SenseVoicePreprocessor.mlmodelc", "SenseVoiceSmall_int8.mlmodelc"})
                touch(root / "sensevoice-small" / name / "coremldata.bin");
            touch(root / "sensevoice-small" / "vocab.json");
            break;
        case ModelEngine::nemotronMultilingual:
            touch(root / "nemotron-multilingual" / "multilingual" / "2240ms" / "metadata.json");
            break;
        case ModelEngine::pocketSphinx:
            break;
    }
}

class ModelManagerTest : public ::testing::Test {
protected:
    ModelManagerTest() {
        settings_.load();
        manager_ = std::make_unique<ModelManager>(ModelManagerEnvironment{
            .mainQueue = settings_.mainQueue,
            .settings = *settings_.settings,
            .fileQueue = files_,
            .downloadQueue = [this](ModelEngine) -> Executor& { return downloads_; },
            .modelsRoot = root_,
            .downloadFiles = [this](ModelEngine engine, const std::function<void(double)>& progress,
                                    const CancellationToken& token) -> Result<void> {
                downloads.push_back(engine);
                tokens.push_back(token);
                progress(0.25);
                if (token.cancelled())
                    return fail("cancelled", "The download was canceled.");
                if (downloadError)
                    return fail(*downloadError);
                installFiles(root_, engine);
                systemInstalled = systemInstalled || engine == ModelEngine::pocketSphinx;
                return {};
            },
            .systemSpeechInstalled = [this] { return systemInstalled; },
            .availableDiskCapacity = [this] { return freeBytes; },
            .modelServerReachable = [this] { return reachable; },
            .dictationIdle = [this] { return idle; },
            .dropLoadedTranscriber =
                [this](std::function<void()> done) {
                    ++drops;
                    done();
                },
        });
    }

    ModelManager& manager() { return *manager_; }

    // Runs every queue until nothing is left, as the program's threads would.
    void settle() {
        while (files_.runAll() + downloads_.runAll() + settings_.mainQueue.runPending() > 0) {
        }
    }
    // The file tests and main-queue work only: downloads stay queued.
    void settleWithoutDownloads() {
        while (files_.runAll() + settings_.mainQueue.runPending() > 0) {
        }
    }
    ModelDownloadStateKind kindOf(const ASRModel& model) { return manager().state(model).kind; }
    std::string selection() { return settings_.settings->selectedModelID.get(); }
    std::string reinstallError(const ASRModel& model) {
        const auto& errors = manager().reinstallErrors.get();
        auto found = errors.find(model.id);
        return found == errors.end() ? std::string() : found->second;
    }

    korvane::testing::TempFolder temp_;
    fs::path root_ = temp_.path() / "Tamberlune" / "Models";
    korvane::testing::SettingsHarness settings_;
    ManualExecutor files_;
    ManualExecutor downloads_;
    korvane::testing::LogCapture logs_{"ModelManager"};

    bool systemInstalled = true;
    std::optional<std::int64_t> freeBytes = std::int64_t{10'000'000'000};
    bool reachable = true;
    bool idle = true;
    int drops = 0;
    std::optional<Error> downloadError;
    std::vector<ModelEngine> downloads;
    std::vector<CancellationToken> tokens;
    std::unique_ptr<ModelManager> manager_;
};

TEST_F(ModelManagerTest, StatesAreRebuiltFromTheModelFilesAtStart) {
    installFiles(root_, ModelEngine::parakeetUltra);
    installFiles(root_, ModelEngine::senseVoiceInt8);
    fs::create_directories(root_ / "nemotron-multilingual" / "multilingual" / "2240ms");
    for (const ASRModel& model : ASRModel::all())
        EXPECT_EQ(kindOf(model), ModelDownloadStateKind::notDownloaded) << model.id;
    settle();
    EXPECT_EQ(kindOf(kSystem), ModelDownloadStateKind::downloaded);
    EXPECT_EQ(kindOf(kParakeet), ModelDownloadStateKind::downloaded);
    EXPECT_EQ(kindOf(kSenseVoice), ModelDownloadStateKind::downloaded);
    EXPECT_EQ(kindOf(kNemotron),
              ModelDownloadStateKind::notDownloaded);   // no metadata.json in 2240ms
    EXPECT_TRUE(manager().isActive(kSystem));           // the empty selection falls back to it
    EXPECT_FALSE(manager().isActive(kParakeet));

    // Each file of a model's set is needed.
    const struct {
        ModelEngine engine;
        fs::path missing;
    } incomplete[] = {
        {ModelEngine::parakeetUltra, "parakeet-ultra/Encoder.mlmodelc"},
        {ModelEngine::parakeetUltra, "parakeet-ultra/parakeet_vocab.json"},
        {ModelEngine::senseVoiceInt8, "sensevoice-small/SenseVoiceSmall_int8.mlmodelc"},
        {ModelEngine::senseVoiceInt8, "sensevoice-small/vocab.json"},
    };
    for (const auto& c : incomplete) {
        installFiles(root_, c.engine);
        EXPECT_TRUE(manager().isInstalled(c.engine));
        fs::remove_all(root_ / c.missing);
        EXPECT_FALSE(manager().isInstalled(c.engine)) << c.missing;
    }
    systemInstalled = false;
    settings_.settings->selectedModelID.set(kParakeet.id);
    manager().refreshStates();
    settle();
    EXPECT_EQ(kindOf(kSystem), ModelDownloadStateKind::notDownloaded);
    EXPECT_FALSE(manager().isActive(kParakeet));  // selected, but no longer complete
}

TEST_F(ModelManagerTest, ADownloadRunsOnceShowsItsProgressAndSelectsTheModel) {
    settle();
    manager().download(kParakeet, true);
    manager().download(kParakeet, true);
    EXPECT_EQ(manager().state(kParakeet), ModelDownloadState::downloading(0));
    downloads_.runAll();
    EXPECT_EQ(downloads.size(), 1u);
    settings_.mainQueue.runPending();  // the progress report, then the end
    EXPECT_EQ(kindOf(kParakeet), ModelDownloadStateKind::downloaded);
    EXPECT_EQ(selection(), kParakeet.id);
    EXPECT_TRUE(manager().isActive(kParakeet));
    EXPECT_FALSE(manager().hasDownloadTaskForTest(kParakeet.id));
    EXPECT_EQ(logs_.messages().back(), "Installed model parakeet-ultra-0.6b-int8");

    // Progress shows while the download runs; without selectWhenDone the selection stays.
    manager().download(kSenseVoice, false);
    downloads_.runAll();
    settings_.mainQueue.runPending();
    EXPECT_EQ(kindOf(kSenseVoice), ModelDownloadStateKind::downloaded);
    EXPECT_EQ(selection(), kParakeet.id);
    std::vector<ModelDownloadState> seen;
    auto watch = manager().states.subscribe([&](const auto& states) {
        if (seen.empty() || seen.back() != states.at(kNemotron.id))
            seen.push_back(states.at(kNemotron.id));
    });
    manager().download(kNemotron, true);
    settle();
    EXPECT_EQ(seen, (std::vector<ModelDownloadState>{ModelDownloadState::downloading(0),
                                                     ModelDownloadState::downloading(0.25),
                                                     ModelDownloadState::downloaded()}));
}

TEST_F(ModelManagerTest, ACancelledDownloadSelectsNothingAndLateReportsChangeNothing) {
    settle();
    manager().download(kSenseVoice, true);
    manager().cancelDownload(kSenseVoice);
    EXPECT_EQ(kindOf(kSenseVoice), ModelDownloadStateKind::notDownloaded);
    EXPECT_FALSE(manager().hasDownloadTaskForTest(kSenseVoice.id));
    settle();  // the worker reports progress, sees the cancellation and ends
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_TRUE(tokens[0].cancelled());
    EXPECT_EQ(kindOf(kSenseVoice), ModelDownloadStateKind::notDownloaded);
    EXPECT_EQ(selection(), "");
    EXPECT_TRUE(logs_.messages().empty());

    // A download that finishes after a cancellation does not count either.
    manager().download(kNemotron, true);
    downloads_.runAll();
    manager().cancelDownload(kNemotron);
    settings_.mainQueue.runPending();
    EXPECT_EQ(kindOf(kNemotron), ModelDownloadStateKind::notDownloaded);
    EXPECT_EQ(selection(), "");
}

TEST_F(ModelManagerTest, QuittingStopsTheRunningDownloads) {
    settle();
    manager().download(kParakeet, true);
    manager().download(kNemotron, true);
    manager().stopDownloadsForShutdown();
    downloads_.runAll();
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_TRUE(tokens[0].cancelled());
    EXPECT_TRUE(tokens[1].cancelled());
}

TEST_F(ModelManagerTest, AFailedDownloadShowsItsTextUntilTheNextRefresh) {
    settle();
    downloadError = Error{"http-404", "The model hub has no such file."};
    manager().download(kParakeet, true);
    settle();
    EXPECT_EQ(manager().state(kParakeet),
              ModelDownloadState::failed("The model hub has no such file."));
    EXPECT_EQ(logs_.messages().back(), "Download failed: <private>");
    EXPECT_EQ(selection(), "");
    manager().refreshStates();
    settle();
    EXPECT_EQ(kindOf(kParakeet), ModelDownloadStateKind::notDownloaded);

    // Retry.
    downloadError.reset();
    manager().download(kParakeet, true);
    settle();
    EXPECT_EQ(kindOf(kParakeet), ModelDownloadStateKind::downloaded);
}

TEST_F(ModelManagerTest, DeletingRemovesTheFilesAndAnEffectiveSelection) {
    for (ModelEngine engine : allModelEngines)
        installFiles(root_, engine);
    settings_.settings->selectedModelID.set(kNemotron.id);
    settle();
    manager().deleteModel(kSenseVoice);
    EXPECT_FALSE(fs::exists(root_ / "sensevoice-small"));
    EXPECT_EQ(kindOf(kSenseVoice), ModelDownloadStateKind::notDownloaded);
    EXPECT_EQ(selection(), kNemotron.id);
    EXPECT_EQ(drops, 1);

    manager().deleteModel(kNemotron);
    EXPECT_FALSE(fs::exists(root_ / "nemotron-multilingual"));
    EXPECT_EQ(selection(), "");
    EXPECT_TRUE(manager().isActive(kSystem));
    EXPECT_EQ(drops, 2);
    EXPECT_EQ(logs_.messages().back(), "Deleted model nemotron-multilingual-0.6b-2240ms");
    EXPECT_TRUE(fs::exists(root_ / "parakeet-ultra"));
}

TEST_F(ModelManagerTest, DeletingAModelCancelsItsRunningDownload) {
    settle();
    manager().download(kParakeet, true);
    manager().deleteModel(kParakeet);
    EXPECT_EQ(kindOf(kParakeet), ModelDownloadStateKind::notDownloaded);
    settle();
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_TRUE(tokens[0].cancelled());
    EXPECT_FALSE(fs::exists(root_ / "parakeet-ultra"));
    EXPECT_EQ(kindOf(kParakeet), ModelDownloadStateKind::notDownloaded);
    EXPECT_EQ(selection(), "");
}

TEST_F(ModelManagerTest, AReinstallIsRefusedWhenItWouldLeaveTheUserWithoutAModel) {
    installFiles(root_, ModelEngine::parakeetUltra);
    settle();
    const struct {
        const char* name;
        bool idle;
        std::optional<std::int64_t> free;
        bool reachable;
        std::string error;
    } refusals[] = {
        {"dictating", false, std::int64_t{10'000'000'000}, true,
         "Finish the current dictation before reinstalling this model."},
        {"short of space", true, std::int64_t{600'000'000}, true,
         "Not enough disk space. Needs 632.3 MB free; 600 MB available."},
        {"hub unreachable", true, std::int64_t{632'300'000}, false,
         "Korvane can't reach the model server right now. Nothing was removed."},
        {"hub unreachable, space unknown", true, std::nullopt, false,
         "Korvane can't reach the model server right now. Nothing was removed."},
    };
    for (const auto& c : refusals) {
        idle = c.idle;
        freeBytes = c.free;
        reachable = c.reachable;
        manager().reinstall(kParakeet);
        settle();
        EXPECT_EQ(reinstallError(kParakeet), c.error) << c.name;
        EXPECT_EQ(kindOf(kParakeet), ModelDownloadStateKind::downloaded) << c.name;
        EXPECT_TRUE(manager().isInstalled(ModelEngine::parakeetUltra)) << c.name;
        EXPECT_TRUE(downloads.empty()) << c.name;
        EXPECT_EQ(drops, 0) << c.name;
    }
    // The system analyser's assets are the system's: nothing happens.
    manager().reinstall(kSystem);
    settle();
    EXPECT_EQ(reinstallError(kSystem), "");
    EXPECT_TRUE(downloads.empty());
}

TEST_F(ModelManagerTest, AReinstallDownloadsAgainAndKeepsTheSelectionWhereItWas) {
    installFiles(root_, ModelEngine::parakeetUltra);
    installFiles(root_, ModelEngine::senseVoiceInt8);
    touch(root_ / "parakeet-ultra" / "stale-extra.bin");
    settings_.settings->selectedModelID.set(kParakeet.id);
    settle();
    freeBytes = 632'300'000;  // exactly the size: enough
    manager().reinstall(kParakeet);
    EXPECT_EQ(manager().state(kParakeet), ModelDownloadState::downloading(0));
    downloads_.runAll();  // the reachability check
    settings_.mainQueue.runPending();
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(fs::exists(root_ / "parakeet-ultra" / "stale-extra.bin"));
    EXPECT_EQ(kindOf(kParakeet), ModelDownloadStateKind::downloading);
    // The selection is emptied by nothing, and set again when the new files are in.
    settle();
    EXPECT_EQ(downloads, std::vector<ModelEngine>{ModelEngine::parakeetUltra});
    EXPECT_EQ(kindOf(kParakeet), ModelDownloadStateKind::downloaded);
    EXPECT_EQ(selection(), kParakeet.id);
    EXPECT_TRUE(manager().isInstalled(ModelEngine::parakeetUltra));

    freeBytes = std::nullopt;  // unreadable: the reinstall goes on
    manager().reinstall(kSenseVoice);
    settle();
    EXPECT_EQ(reinstallError(kSenseVoice), "");
    EXPECT_EQ(kindOf(kSenseVoice), ModelDownloadStateKind::downloaded);
    EXPECT_EQ(selection(), kParakeet.id);

    // Cancelled before anything was removed: the files stay and count as downloaded.
    manager().reinstall(kSenseVoice);
    manager().cancelDownload(kSenseVoice);
    settle();
    EXPECT_EQ(kindOf(kSenseVoice), ModelDownloadStateKind::downloaded);
    EXPECT_TRUE(manager().isInstalled(ModelEngine::senseVoiceInt8));
    EXPECT_EQ(downloads.size(), 2u);
}

TEST_F(ModelManagerTest, RetiredFoldersWithBytesAreListedAndRemovedOnRequest) {
    touch(root_ / "qwen3-asr-0.6b" / "model" / "weights.bin", 3000);
    touch(root_ / "parakeet-tdt-0.6b-v3" / "Encoder.mlmodelc" / "coremldata.bin", 500);
    touch(root_ / "parakeet-tdt-0.6b-v3" / "vocab.json", 20);
    settle();
    EXPECT_EQ(manager().retiredInstalls.get(),
              (std::vector<StrayInstall>{{"qwen3-asr-0.6b-int8", 3000},
                                         {"parakeet-tdt-0.6b-v3-int8", 520}}));

    manager().removeRetiredModel(kParakeet.id);  // not a retired id
    manager().removeRetiredModel("qwen3-asr-0.6b-int8");
    settle();
    EXPECT_FALSE(fs::exists(root_ / "qwen3-asr-0.6b"));
    EXPECT_TRUE(fs::exists(root_ / "parakeet-tdt-0.6b-v3"));
    EXPECT_EQ(manager().retiredInstalls.get(),
              (std::vector<StrayInstall>{{"parakeet-tdt-0.6b-v3-int8", 520}}));
    EXPECT_EQ(logs_.messages().back(),
              "Removed retired ASR model qwen3-asr-0.6b-int8 at the user's request");

    // A folder that holds no bytes is not worth listing.
    fs::remove_all(root_ / "parakeet-tdt-0.6b-v3");
    fs::create_directories(root_ / "parakeet-tdt-0.6b-v3" / "empty");
    manager().refreshStates();
    settle();
    EXPECT_TRUE(manager().retiredInstalls.get().empty());
}

}  // namespace
}  // namespace korvane
