#include "platform/linux/audio/speech_analyzer_pocketsphinx.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>
#include <mutex>
#include <optional>

#include "platform/testing/espeak_speech.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;

// A model folder for `name` whose files are present but hold no model.
void writeEmptyModel(const fs::path& root, const std::string& name) {
    fs::create_directories(root / name / name);
    std::ofstream(root / name / (name + ".lm.bin")) << "";
    std::ofstream(root / name / ("cmudict-" + name + ".dict")) << "";
}

TEST(SpeechAnalyzerPocketSphinxTest, ALocaleIsInstalledWhenItsModelFilesArePresent) {
    testing::TempFolder root;
    writeEmptyModel(root.path(), "en-us");
    fs::create_directories(root.path() / "de-de");  // incomplete: not installed
    SpeechAnalyzerPocketSphinx analyzer(root.path());
    EXPECT_EQ(analyzer.supportedLocale("en_GB.UTF-8"), "en-US");
    EXPECT_EQ(analyzer.supportedLocale("de-DE"), std::nullopt);
    EXPECT_EQ(analyzer.bestAvailableAudioFormat("de-DE"), std::nullopt);
    EXPECT_EQ(analyzer.installedLocales(), std::vector<std::string>{"en-US"});
    EXPECT_FALSE(analyzer.reserve("de-DE"));
    EXPECT_FALSE(analyzer.start("de-DE", SpeechReporting::finalOnly, {}));
}

TEST(SpeechAnalyzerPocketSphinxTest, ReservationsAreKeptInMemoryForInstalledLocales) {
    testing::TempFolder root;
    writeEmptyModel(root.path(), "en-us");
    writeEmptyModel(root.path(), "fr-fr");
    SpeechAnalyzerPocketSphinx analyzer(root.path());
    EXPECT_TRUE(analyzer.reservedLocales().empty());
    EXPECT_EQ(analyzer.maximumReservedLocales(), 2u);
    EXPECT_TRUE(analyzer.reserve("fr-FR"));
    EXPECT_TRUE(analyzer.reserve("en-US"));
    EXPECT_TRUE(analyzer.reserve("en-US"));
    EXPECT_EQ(analyzer.reservedLocales(), (std::vector<std::string>{"fr-FR", "en-US"}));
    analyzer.release("fr-FR");
    EXPECT_EQ(analyzer.reservedLocales(), std::vector<std::string>{"en-US"});
    // A model folder removed since: no longer reservable.
    analyzer.release("en-US");
    fs::remove_all(root.path() / "en-us");
    EXPECT_FALSE(analyzer.reserve("en-US"));
}

TEST(SpeechAnalyzerPocketSphinxTest, AModelThatDoesNotLoadFailsTheAnalysis) {
    testing::TempFolder root;
    writeEmptyModel(root.path(), "en-us");
    SpeechAnalyzerPocketSphinx analyzer(root.path());
    int ends = 0;
    std::optional<Result<void>> outcome;
    auto analysis =
        analyzer.start("en-US", SpeechReporting::finalOnly, {{}, [&](Result<void> end) {
                                                                 ++ends;
                                                                 outcome.emplace(std::move(end));
                                                             }});
    ASSERT_TRUE(analysis);
    (*analysis)->append(std::vector<float>(1600, 0.f));
    auto finalized = (*analysis)->finalizeThroughEndOfInput();
    ASSERT_FALSE(finalized);
    EXPECT_EQ(finalized.error().code, "speech.modelUnreadable");
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(*outcome);
}

TEST(SpeechAnalyzerPocketSphinxTest, ACancelReturnsWhileTheRecogniserStillLoadsAndReportsNoMore) {
    SpeechAnalyzerPocketSphinx analyzer;
    std::promise<void> loading;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> loads = 0;
    analyzer.holdLoadsForTest([&loading, released, &loads] {
        if (loads++ == 0) {
            loading.set_value();
            released.wait();
        }
    });
    std::mutex mutex;
    int results = 0;
    int ends = 0;
    auto analysis = analyzer.start("en-US", SpeechReporting::volatileResults,
                                   {[&](const SpeechResult&) {
                                        std::lock_guard lock(mutex);
                                        ++results;
                                    },
                                    [&](Result<void> end) {
                                        std::lock_guard lock(mutex);
                                        ++ends;
                                        EXPECT_TRUE(end) << "a cancelled analysis ends in success";
                                    }});
    ASSERT_TRUE(analysis);
    (*analysis)->append(testing::espeakSpeech("one two three four", 0.2, 0.3));
    loading.get_future().wait();

    // The cancel comes back while the load is held: waiting for it would never end.
    auto cancelled = std::async(std::launch::async, [&] { (*analysis)->cancelAndFinishNow(); });
    const bool returned = cancelled.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
    release.set_value();
    ASSERT_TRUE(returned) << "the cancel waited for the recogniser to load";
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(results, 0);
    }
    // The load finishes on its own thread and reports nothing: an analysis after it runs to its
    // end while the cancelled one stays silent.
    (*analysis).reset();
    auto next = analyzer.start("en-US", SpeechReporting::finalOnly, {});
    ASSERT_TRUE(next);
    (*next)->append(testing::espeakSpeech("five six", 0.2, 0.3));
    EXPECT_TRUE((*next)->finalizeThroughEndOfInput());
    std::lock_guard lock(mutex);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(results, 0);
}

}  // namespace
}  // namespace korvane::platform
