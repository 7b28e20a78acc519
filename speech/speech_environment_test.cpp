#include "speech/speech_environment.h"

#include <gtest/gtest.h>

#include "speech/hub/hub_http.h"
#include "speech/hub/model_registry.h"
#include "speech/ml/ml_array_cache.h"
#include "speech/system_info.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

TEST(SpeechEnvironment, SharedServicesAreTheInstalledOnesWhileInstalled) {
    ModelRegistry& defaultRegistry = ModelRegistry::shared();
    MLArrayCache& defaultCache = MLArrayCache::shared();
    const DownloadSession& defaultSession = sharedHubSession();
    {
        const testing::SimSpeechEnvironment first;
        const SpeechEnvironment& installed = first.environment();
        EXPECT_EQ(&ModelRegistry::shared(), installed.modelRegistry);
        EXPECT_EQ(&MLArrayCache::shared(), installed.arrayCache);
        EXPECT_EQ(&sharedHubSession(), installed.hubSession);
        EXPECT_EQ(&SystemInfoReporter::shared(), installed.systemInfoReporter);
        EXPECT_EQ(speechPaths().value(), &first.paths());
        EXPECT_EQ(speechHostInfo().value(), &first.host());
        {
            // A nested test environment has services of its own, and gives the outer ones back.
            const testing::SimSpeechEnvironment second;
            EXPECT_NE(&MLArrayCache::shared(), installed.arrayCache);
        }
        EXPECT_EQ(&MLArrayCache::shared(), installed.arrayCache);
    }
    EXPECT_EQ(&ModelRegistry::shared(), &defaultRegistry);
    EXPECT_EQ(&MLArrayCache::shared(), &defaultCache);
    EXPECT_EQ(&sharedHubSession(), &defaultSession);
}

TEST(SpeechEnvironment, FoldersAndHostHaveNoDefault) {
    ASSERT_EQ(speechEnvironment().paths, nullptr);
    const auto paths = speechPaths();
    ASSERT_FALSE(paths.ok());
    EXPECT_EQ(paths.error().code, "speech-environment");
    const auto host = speechHostInfo();
    ASSERT_FALSE(host.ok());
    EXPECT_EQ(host.error().code, "speech-environment");
}

}  // namespace
}  // namespace korvane::speech
