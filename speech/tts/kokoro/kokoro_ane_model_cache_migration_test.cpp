#include "speech/tts/kokoro/kokoro_ane_model_cache_migration.h"

#include <gtest/gtest.h>

#include "core/files/atomic_file.h"
#include "core/testing/log_capture.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"
#include "speech/asr/testing/loopback_hub.h"
#include "speech/testing/sim_speech_environment.h"
#include "speech/tts/kokoro/kokoro_ane_error.h"
#include "speech/tts/kokoro/kokoro_ane_resource_downloader.h"
#include "speech/tts/kokoro/testing/tiny_kokoro_models.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using Migration = KokoroAneModelCacheMigrationCoordinator;

class KokoroAneCacheMigrationTest : public ::testing::Test {
protected:
    KokoroAneCacheMigrationTest() : repo_(scratch_.path() / "kokoro-82m-coreml/ANE") {}

    // The seven bundles on disk, current or as an older cache holds them.
    void writeBundles(bool legacy) {
        testing::writeTinyModelFolders(repo_, testing::tinyKokoroModels({.legacy = legacy}));
    }
    void publish(bool legacy) {
        testing::publishTinyKokoro(hub_, KokoroAneVariant::english, {.legacy = legacy});
    }
    Result<void> migrate() {
        return Migration::shared().migrateIfNeeded(Repo::kokoroAne, scratch_.path(), repo_, {},
                                                   hub_.context());
    }
    int logged(const std::string& prefix) const {
        int count = 0;
        for (const std::string& line : logs_.messages())
            count += line.starts_with(prefix);
        return count;
    }
    bool backupsLeft() const {
        for (const auto& entry : fs::directory_iterator(repo_)) {
            if (entry.path().string().ends_with(Migration::backupSuffix))
                return true;
        }
        return false;
    }

    testing::SimSpeechEnvironment environment_;
    testing::LoopbackHub hub_;
    korvane::testing::LogCapture logs_;
    platform::testing::TempFolder scratch_;
    const fs::path repo_;
};

TEST_F(KokoroAneCacheMigrationTest, CurrentOrMissingBundlesNeedNothing) {
    ASSERT_TRUE(migrate().ok());
    writeBundles(false);
    ASSERT_TRUE(migrate().ok());
    EXPECT_EQ(hub_.totalFileRequests(), 0);
    EXPECT_TRUE(logs_.messages().empty());
    // A bundle without its program is legacy.
    fs::remove(repo_ / "KokoroVocoder.mlmodelc/model.mil");
    EXPECT_EQ(Migration::legacyBundles(repo_), std::vector<std::string>{"KokoroVocoder.mlmodelc"});
}

TEST_F(KokoroAneCacheMigrationTest, LegacyBundlesAreReplacedAndTheirBackupsRemoved) {
    writeBundles(true);
    publish(false);
    ASSERT_EQ(Migration::legacyBundles(repo_).size(), 7u);
    ASSERT_TRUE(migrate().ok());
    EXPECT_EQ(logged("Replacing legacy Kokoro bundles without flexible-shape metadata: "
                     "KokoroAlbert.mlmodelc, KokoroAlignment.mlmodelc, KokoroNoise_v2.mlmodelc, "
                     "KokoroPostAlbert.mlmodelc, KokoroProsody.mlmodelc, KokoroTail_v2.mlmodelc, "
                     "KokoroVocoder.mlmodelc"),
              1);
    EXPECT_EQ(logged("Kokoro flexible-shape cache migration completed"), 1);
    EXPECT_TRUE(Migration::legacyBundles(repo_).empty());
    EXPECT_FALSE(backupsLeft());
    // The downloader's own test then finds everything in place.
    const int requests = hub_.totalFileRequests();
    EXPECT_TRUE(KokoroAneResourceDownloader::ensureModels(KokoroAneVariant::english,
                                                          scratch_.path(), {}, hub_.context())
                    .ok());
    EXPECT_EQ(hub_.totalFileRequests(), requests);
}

TEST_F(KokoroAneCacheMigrationTest, FailedReplacementsPutTheOldBundlesBack) {
    writeBundles(true);
    const std::string before = readFile(repo_ / "KokoroTail_v2.mlmodelc/model.mil").value();
    // Nothing on the hub: the download fails and every bundle returns.
    const auto offline = migrate();
    ASSERT_FALSE(offline.ok());
    EXPECT_EQ(Migration::legacyBundles(repo_).size(), 7u);
    EXPECT_FALSE(backupsLeft());

    // A hub still serving one unmarked bundle: all go back, the message names that one.
    publish(false);
    const auto unmarked = testing::tinyKokoroModels({.legacy = true});
    for (const auto& [path, content] : unmarked[6].files)
        hub_.put("Tamberforge/kokoro-82m-coreml", "ANE/KokoroTail_v2.mlmodelc/" + path, content);
    const auto still = migrate();
    ASSERT_FALSE(still.ok());
    EXPECT_EQ(still.error().message,
              "KokoroAne download failed: Replacement bundles still lack "
              "FlexibleShapeInformation: KokoroTail_v2.mlmodelc");
    EXPECT_EQ(Migration::legacyBundles(repo_).size(), 7u);
    EXPECT_EQ(readFile(repo_ / "KokoroTail_v2.mlmodelc/model.mil").value(), before);
    EXPECT_FALSE(backupsLeft());
}

TEST_F(KokoroAneCacheMigrationTest, AnInterruptedMigrationIsFinishedOrUndone) {
    writeBundles(false);
    // A backup beside a good bundle: the migration had finished; it goes quietly.
    fs::copy(repo_ / "KokoroAlbert.mlmodelc",
             repo_ / (std::string("KokoroAlbert.mlmodelc") + std::string(Migration::backupSuffix)),
             fs::copy_options::recursive);
    // A backup beside a missing bundle: put back, then found legacy and migrated again.
    testing::writeTinyModelFolders(scratch_.path() / "old",
                                   testing::tinyKokoroModels({.legacy = true}));
    fs::remove_all(repo_ / "KokoroProsody.mlmodelc");
    fs::rename(
        scratch_.path() / "old/KokoroProsody.mlmodelc",
        repo_ / (std::string("KokoroProsody.mlmodelc") + std::string(Migration::backupSuffix)));
    publish(false);
    ASSERT_TRUE(migrate().ok());
    EXPECT_EQ(logged("Recovered interrupted Kokoro cache migration for KokoroProsody.mlmodelc"), 1);
    EXPECT_EQ(logged("Could not remove"), 0);
    EXPECT_EQ(logged("Replacing legacy Kokoro bundles without flexible-shape metadata: "
                     "KokoroProsody.mlmodelc"),
              1);
    EXPECT_TRUE(Migration::legacyBundles(repo_).empty());
    EXPECT_FALSE(backupsLeft());
}

}  // namespace
}  // namespace korvane::speech
