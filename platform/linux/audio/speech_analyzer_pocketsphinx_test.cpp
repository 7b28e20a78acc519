#include "platform/linux/audio/speech_analyzer_pocketsphinx.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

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

}  // namespace
}  // namespace korvane::platform
