#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <mutex>

#include "core/files/atomic_file.h"
#include "core/logger.h"
#include "platform/testing/temp_folder.h"
#include "speech/hub/repo_path.h"
#include "speech/models/model_hub.h"
#include "speech/models/models_directory.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/frontend/tts_cache_directory.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

struct HubLogSink : LogSink {
    std::mutex mutex;
    std::vector<std::string> lines;
    void write(LogLevel, std::string_view, std::string_view category,
               std::string_view message) override {
        if (category != "DownloadUtils")
            return;
        std::lock_guard guard(mutex);
        lines.emplace_back(message);
    }
};

class ModelHubTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = setLogSink(sink_); }
    void TearDown() override { setLogSink(previous_); }
    static void touch(const fs::path& path, std::string_view content = "x") {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    platform::testing::TempFolder folder_;
    fs::path root_ = folder_.path() / "Tamberlune" / "Models";
    fs::path repo_ = root_ / "parakeet-ultra";
    std::shared_ptr<HubLogSink> sink_ = std::make_shared<HubLogSink>();
    std::shared_ptr<LogSink> previous_;
};

TEST_F(ModelHubTest, MarkerAgreement) {
    struct Case {
        std::optional<std::string> marker;
        std::string revision;
        bool agrees;
    };
    const Case cases[] = {
        {std::nullopt, "main", true}, {std::nullopt, "abc", false}, {"abc\r\n", "abc", true},
        {"  abc  ", "abc", true},     {"ABC\n", "abc", false},      {"\xff\xfe", "main", false},
    };
    for (const auto& c : cases) {
        fs::remove_all(repo_);
        fs::create_directories(repo_);
        if (c.marker)
            touch(repo_ / ModelHub::revisionMarkerName, *c.marker);
        EXPECT_EQ(ModelHub::markerAgrees(repo_, c.revision), c.agrees) << c.revision;
    }
}

TEST_F(ModelHubTest, PrepareEmptiesADisagreeingFolderAndWritesTheMarker) {
    const std::string commit = "df2625ac79a7ac6b65ad868fee6d80f320da4232";
    ASSERT_TRUE(ModelHub::prepareRepoDirectory(repo_, "main"));  // only creates it
    EXPECT_TRUE(fs::is_directory(repo_));
    touch(repo_ / "old.bin");

    ASSERT_TRUE(ModelHub::prepareRepoDirectory(repo_, commit));
    EXPECT_FALSE(fs::exists(repo_ / "old.bin"));
    EXPECT_EQ(*readFile(repo_ / ModelHub::revisionMarkerName), commit + "\n");

    touch(repo_ / "kept.bin");
    ASSERT_TRUE(ModelHub::prepareRepoDirectory(repo_, commit));
    EXPECT_TRUE(fs::exists(repo_ / "kept.bin"));

    ASSERT_TRUE(ModelHub::prepareRepoDirectory(repo_, "main"));
    EXPECT_FALSE(fs::exists(repo_ / "kept.bin"));
    EXPECT_FALSE(fs::exists(repo_ / ModelHub::revisionMarkerName));
}

TEST_F(ModelHubTest, EnsureDirectoryReplacesABlockingFileBelowTheRootOnly) {
    touch(root_ / "a" / "b");
    ASSERT_TRUE(ModelHub::ensureDirectory(root_ / "a" / "b" / "c", root_));
    EXPECT_TRUE(fs::is_directory(root_ / "a" / "b" / "c"));
    ASSERT_EQ(sink_->lines.size(), 1u);
    EXPECT_EQ(sink_->lines[0], "Removing file blocking directory creation: <private>");

    // A file outside the models root is never removed.
    const auto outside = folder_.path() / "user-file";
    touch(outside, "precious");
    auto refused = ModelHub::ensureDirectory(outside / "x", root_);
    ASSERT_FALSE(refused);
    EXPECT_EQ(*readFile(outside), "precious");
}

TEST_F(ModelHubTest, CompiledBundleChecks) {
    EXPECT_EQ(ModelHub::validateCompiledModel(repo_ / "E.mlmodelc", "E.mlmodelc").error().code,
              "file-no-such-file");
    touch(repo_ / "F.mlmodelc");
    EXPECT_EQ(ModelHub::validateCompiledModel(repo_ / "F.mlmodelc", "F.mlmodelc").error().message,
              "Model path is not a directory: F.mlmodelc");
    fs::create_directories(repo_ / "G.mlmodelc");
    auto missing = ModelHub::validateCompiledModel(repo_ / "G.mlmodelc", "G.mlmodelc");
    EXPECT_EQ(missing.error().code, "file-read-corrupt");
    EXPECT_EQ(sink_->lines, (std::vector<std::string>{"Missing coremldata.bin in G.mlmodelc"}));
}

TEST_F(ModelHubTest, MissingAndIncompleteModels) {
    const auto names = makeModelFileSet({"vocab.json", "Decoder.mlmodelc", "Encoder.mlmodelc"});
    EXPECT_EQ(ModelHub::missingModels(names, repo_),
              (std::vector<std::string>{"Decoder.mlmodelc", "Encoder.mlmodelc", "vocab.json"}));
    touch(repo_ / "vocab.json");
    touch(repo_ / "Decoder.mlmodelc" / "coremldata.bin");
    touch(repo_ / "Encoder.mlmodelc" / "coremldata.bin");
    touch(repo_ / "Encoder.mlmodelc" / "weights" / "weight.bin.partial");
    EXPECT_TRUE(ModelHub::missingModels(names, repo_).empty());
    EXPECT_EQ(ModelHub::incompleteModels(names, repo_),
              (std::vector<std::string>{"Encoder.mlmodelc"}));
}

TEST_F(ModelHubTest, RemovalsStayInsideTheModelsRoot) {
    ModelHub::removeCorruptedCache(repo_, root_);  // already gone: silent
    EXPECT_TRUE(sink_->lines.empty());
    touch(repo_ / "x.bin");
    ModelHub::removeCorruptedCache(repo_, root_);
    EXPECT_FALSE(fs::exists(repo_));
    EXPECT_EQ(sink_->lines.back(), "Successfully deleted corrupted cache at <private>");

    const auto outside = folder_.path() / "documents";
    touch(outside / "thesis.txt");
    ModelHub::removeCorruptedCache(outside, root_);
    ModelHub::removeCorruptedCache(root_ / ".." / "documents", root_);
    ModelHub::removeCorruptedCache(root_, root_);
    EXPECT_TRUE(fs::exists(outside / "thesis.txt"));
    EXPECT_TRUE(fs::exists(root_));

    sink_->lines.clear();
    ModelHub::clearAllCaches(folder_.path() / "none", folder_.path() / "nohome");
    EXPECT_EQ(sink_->lines, (std::vector<std::string>{"All model caches cleared"}));
    ModelHub::clearAllCaches(folder_.path(), folder_.path());
    EXPECT_FALSE(fs::exists(root_));
}

TEST_F(ModelHubTest, ClearingAllCachesRemovesTheSynthesisCacheFolderTheBackEndsUse) {
    testing::SimSpeechEnvironment environment;
    const auto synthesisModels = TtsCacheDirectory::modelsDirectory();
    ASSERT_TRUE(synthesisModels.ok());
    touch(*synthesisModels / "velmora-v2-coreml/micro/encoder.mlmodelc/model.mil");
    const fs::path models = defaultModelsDirectory(environment.paths().dataHome());
    touch(models / "parakeet/Encoder.mlmodelc/model.mil");
    // The caches folder is not <home>/.cache here: what lies there is left alone.
    const fs::path elsewhere = environment.paths().home() / ".cache/tamberlune/keep.txt";
    touch(elsewhere);

    ModelHub::clearAllCaches();
    EXPECT_FALSE(fs::exists(synthesisModels->parent_path()));
    EXPECT_FALSE(fs::exists(models));
    EXPECT_TRUE(fs::exists(elsewhere));
    EXPECT_EQ(sink_->lines.back(), "All model caches cleared");
}

TEST_F(ModelHubTest, DestinationsStayInsideTheRepositoryFolder) {
    struct Case {
        std::string remote;
        std::optional<std::string> subPath;
        std::optional<fs::path> expected;
    };
    const Case cases[] = {
        {"160ms/Encoder.mlmodelc/model.mil", "160ms", fs::path("Encoder.mlmodelc/model.mil")},
        {"config.json", "160ms", fs::path("config.json")},
        {"160msX/a", "160ms", fs::path("160msX/a")},
        {"../outside", std::nullopt, std::nullopt},
        {"160ms/../../x", "160ms", std::nullopt},
        {"/etc/passwd", std::nullopt, std::nullopt},
        {"a//b", std::nullopt, std::nullopt},
        {"a/./b", std::nullopt, std::nullopt},
        {"a\\..\\b", std::nullopt, std::nullopt},
        {std::string("a\0b", 3), std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"160ms", "160ms", fs::path("160ms")},
    };
    for (const auto& c : cases) {
        auto subPath = c.subPath ? std::optional<std::string_view>(*c.subPath) : std::nullopt;
        auto destination = ModelHub::destinationFor(repo_, c.remote, subPath);
        if (!c.expected) {
            EXPECT_FALSE(destination) << c.remote;
        } else {
            ASSERT_TRUE(destination) << c.remote;
            EXPECT_EQ(*destination, repo_ / *c.expected);
            EXPECT_TRUE(isStrictlyBelow(*destination, repo_));
        }
    }
}

TEST_F(ModelHubTest, RevisionComesFromTheOverrideTableElseTheDefault) {
    ModelRegistry registry{fixedEnvironment({})};
    EXPECT_EQ(ModelHub::revision(Repo::diarizer, registry),
              "df2625ac79a7ac6b65ad868fee6d80f320da4232");
    EXPECT_EQ(ModelHub::revision(Repo::parakeetUltra, registry), "main");
    registry.setRevisionOverrides({{repositoryId(Repo::parakeetUltra), "v2"}});
    EXPECT_EQ(ModelHub::revision(Repo::parakeetUltra, registry), "v2");
}

}  // namespace
}  // namespace korvane::speech
