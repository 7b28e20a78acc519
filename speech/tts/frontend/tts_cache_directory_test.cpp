#include "speech/tts/frontend/tts_cache_directory.h"

#include <gtest/gtest.h>

#include "platform/ml/testing/model_folder_fixture.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

TEST(TtsCacheDirectoryTest, LivesInTheCachesFolderAndIsCreatedOnFirstUse) {
    testing::SimSpeechEnvironment environment;
    const fs::path base = environment.paths().cacheHome() / "tamberlune";
    ASSERT_FALSE(fs::exists(base));
    auto models = TtsCacheDirectory::modelsDirectory();
    ASSERT_TRUE(models.ok()) << models.error().message;
    EXPECT_EQ(*models, base / "Models");
    EXPECT_TRUE(fs::is_directory(*models));
    EXPECT_EQ(TtsCacheDirectory::baseDirectory().value(), base);
}

TEST(TtsCacheDirectoryTest, AFileInTheWayIsTakenAsItIsButCannotHoldModels) {
    testing::SimSpeechEnvironment environment;
    const fs::path base = environment.paths().cacheHome() / "tamberlune";
    platform::testing::writeBytes(base, "not a folder");
    // An entry at the root's path is not checked; the folder inside it cannot be made.
    EXPECT_EQ(TtsCacheDirectory::baseDirectory().value(), base);
    auto models = TtsCacheDirectory::modelsDirectory();
    ASSERT_FALSE(models.ok());
    EXPECT_EQ(models.error().code, "io");
}

}  // namespace
}  // namespace korvane::speech
