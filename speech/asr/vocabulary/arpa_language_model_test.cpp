// Reading ARPA back-off files and scoring words with their unigrams and bigrams.

#include "speech/asr/vocabulary/arpa_language_model.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/testing/log_capture.h"
#include "core/testing/temp_folder.h"

namespace korvane::speech {
namespace {

constexpr float kArpaLn10 = ARPALanguageModel::ln10;

class ARPALanguageModelTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& content) {
        const auto path = folder_.path() / ("model" + std::to_string(++files_) + ".arpa");
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    ARPALanguageModel loaded(const std::string& content) {
        auto model = ARPALanguageModel::load(write(content));
        EXPECT_TRUE(model.ok());
        return model.ok() ? std::move(model).value() : ARPALanguageModel();
    }

    ::korvane::testing::TempFolder folder_;
    int files_ = 0;
};

const std::string kArpaModel =
    "\\data\\\n"
    "ngram 1=3\n"
    "ngram 2=2\n"
    "\n"
    "\\1-grams:\n"
    "-1\thello\n"
    "-2.0\tworld\t-0.5\n"
    "-1.5\tthere  x\n"
    "\n"
    "\\2-grams:\n"
    "-0.25\thello world\n"
    "-0.75 hello  kite -0.1\n"
    "\n"
    "\\3-grams:\n"
    "-0.1 hello world there\n"
    "\n"
    "\\end\\\n"
    "-1 after end\n";

TEST_F(ARPALanguageModelTest, KeepsUnigramsAndBigramsInNaturalLogs) {
    const auto model = loaded(kArpaModel);
    EXPECT_EQ(model.unigrams().size(), 3u);
    EXPECT_EQ(model.unigrams().at("hello"), (ARPALanguageModel::Entry{-kArpaLn10, 0}));
    EXPECT_EQ(model.unigrams().at("world"),
              (ARPALanguageModel::Entry{-2.0f * kArpaLn10, -0.5f * kArpaLn10}));
    // A back-off field that is not a number counts as none.
    EXPECT_EQ(model.unigrams().at("there").backoff, 0.0f);
    EXPECT_EQ(model.bigrams().at("hello").at("kite"),
              (ARPALanguageModel::Entry{-0.75f * kArpaLn10, -0.1f * kArpaLn10}));
    EXPECT_EQ(model.bigrams().size(), 1u);
}

TEST_F(ARPALanguageModelTest, LooksUpTheBigramElseBacksOffToTheUnigram) {
    const auto model = loaded(kArpaModel);
    const struct {
        const char* name;
        const char* word;
        std::optional<std::string_view> previous;
        float expected;
    } cases[] = {
        {"a bigram as it is", "world", "hello", -0.25f * kArpaLn10},
        {"a bigram whose word has no unigram", "kite", "hello", -0.75f * kArpaLn10},
        {"a first word is its unigram", "hello", std::nullopt, -kArpaLn10},
        {"the previous word's back-off", "hello", "world", -0.5f * kArpaLn10 - kArpaLn10},
        {"an unknown word", "zebra", std::nullopt, -23.026f},
        {"an unknown word after a back-off", "zebra", "world", -0.5f * kArpaLn10 - 23.026f},
        {"an unknown previous word adds nothing", "hello", "zebra", -kArpaLn10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(model.logProb(c.word, c.previous), c.expected);
    }
    EXPECT_EQ(ARPALanguageModel().logProb("any", std::nullopt), -23.026f);
}

TEST_F(ARPALanguageModelTest, CrLfEndingsReadTheSame) {
    std::string crlf;
    for (const char c : kArpaModel) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    const auto model = loaded(crlf);
    EXPECT_EQ(model.unigrams(), loaded(kArpaModel).unigrams());
    EXPECT_EQ(model.bigrams(), loaded(kArpaModel).bigrams());
}

TEST_F(ARPALanguageModelTest, MalformedLinesAreSkippedWithAWarningAndReadingGoesOn) {
    ::korvane::testing::LogCapture log("ARPALanguageModel");
    const auto model = loaded(
        "\\1-grams:\n"
        "oops hello\n"
        "-1 \xC3\x28 broken\n"
        "-1 kept\n"
        "\\3-grams:\n"
        "x a b c\n"
        "\\2-grams:\n"
        "-1 kept kept\n");
    EXPECT_EQ(model.unigrams().size(), 1u);
    EXPECT_TRUE(model.unigrams().contains("kept"));
    EXPECT_EQ(model.bigrams().at("kept").size(), 1u);
    EXPECT_EQ(log.messages(), (std::vector<std::string>{
                                  "Skipping malformed ARPA line: oops hello",
                                  "Skipping malformed ARPA line: -1 \uFFFD( broken",
                                  "Skipping malformed ARPA line: x a b c",
                              }));
}

TEST_F(ARPALanguageModelTest, ALineWithoutEndIsDroppedWhenItOutgrowsTheBound) {
    ::korvane::testing::LogCapture log("ARPALanguageModel");
    // A binary blob of 3 MB without a line feed between two good lines.
    const std::string blob(3 << 20, '\x01');
    const auto model = loaded("\\1-grams:\n-1 first\n" + blob + "\n-1 second\n");
    EXPECT_TRUE(model.unigrams().contains("first"));
    EXPECT_TRUE(model.unigrams().contains("second"));
    EXPECT_EQ(model.unigrams().size(), 2u);
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_TRUE(log.messages()[0].starts_with("Skipping malformed ARPA line: "));
}

TEST_F(ARPALanguageModelTest, EmptyOrSectionlessFilesGiveAnEmptyModel) {
    for (const char* content : {"", "\n\n", "-1 word\n", "\\data\\\nngram 1=1\n"}) {
        const auto model = loaded(content);
        EXPECT_TRUE(model.unigrams().empty());
        EXPECT_TRUE(model.bigrams().empty());
    }
}

TEST_F(ARPALanguageModelTest, AMissingFileOrAFolderCannotBeOpened) {
    for (const auto& path : {folder_.path() / "missing.arpa", folder_.path()}) {
        const auto model = ARPALanguageModel::load(path);
        ASSERT_FALSE(model.ok());
        EXPECT_EQ(model.error().description(), "Cannot open ARPA file: " + path.string());
        EXPECT_EQ(model.error().toError().code, "arpa.cannot-open");
    }
}

}  // namespace
}  // namespace korvane::speech
