#include "speech/tts/chatterbox_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files/atomic_file.h"
#include "platform/testing/temp_folder.h"
#include "speech/tts/chatterbox_error.h"
#include "speech/tts/testing/safetensors_fixture.h"

namespace korvane::speech {
namespace {

using ::testing::ElementsAre;
using namespace ::korvane::speech::testing;

class ChatterboxTablesLoadTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& bytes,
                                const std::string& name = "asset.safetensors") {
        const auto path = folder_.path() / name;
        EXPECT_TRUE(writeFileAtomically(path, bytes).ok());
        return path;
    }

    static std::string malformed(const std::string& payload) {
        return ChatterboxError::malformedAsset(payload).description();
    }

    platform::testing::TempFolder folder_;
};

TEST_F(ChatterboxTablesLoadTest, LoadsTheFourTablesAndTheVoice) {
    const auto tablesPath = write(safetensors({
                                      f32("text_emb", {2, 2}, {1, 2, 3, 4}),
                                      f32("speech_emb", {1, 3, 1}, {5, 6, 7}),
                                      f32("text_pos_emb", {1, 2}, {8, 9}),
                                      f32("speech_pos_emb", {1}, {10}),
                                  }),
                                  "t3.safetensors");
    const auto tables = ChatterboxTables::load(tablesPath);
    ASSERT_TRUE(tables.ok()) << tables.error().message;
    EXPECT_EQ(tables->textEmb, (ChatterboxTable{2, 2, {1, 2, 3, 4}}));
    EXPECT_EQ(tables->speechEmb, (ChatterboxTable{3, 1, {5, 6, 7}}));
    EXPECT_EQ(tables->textPos, (ChatterboxTable{1, 2, {8, 9}}));
    EXPECT_EQ(tables->speechPos, (ChatterboxTable{1, 1, {10}}));

    const auto voicePath =
        write(safetensors({
                  f32("t3_cond_emb", {1, 1, 2}, {1, 2}),
                  f32("prompt_feat", {1, 2, 2}, {3, 4, 5, 6}),
                  {"prompt_token", "I32", {1, 1}, bytesOf(std::vector<std::int32_t>{42})},
                  f32("embedding", {1, 3}, {7, 8, 9}),
              }),
              "voice.safetensors");
    const auto voice = ChatterboxTables::Voice::load(voicePath);
    ASSERT_TRUE(voice.ok()) << voice.error().message;
    EXPECT_EQ(voice->condEmb, (ChatterboxTable{1, 2, {1, 2}}));
    EXPECT_EQ(voice->promptFeat, (ChatterboxTable{2, 2, {3, 4, 5, 6}}));
    EXPECT_THAT(voice->promptTokens, ElementsAre(42));
    EXPECT_THAT(voice->embedding, ElementsAre(7, 8, 9));
}

TEST_F(ChatterboxTablesLoadTest, LoadsStopAtTheFirstBadTensor) {
    const auto tables = ChatterboxTables::load(write(safetensors({
        f32("text_emb", {1}, {1}),
        f32("speech_emb", {2}, {1}),  // bad, but a missing table is met after it
        f32("speech_pos_emb", {1}, {1}),
    })));
    ASSERT_FALSE(tables.ok());
    EXPECT_EQ(tables.error().message, malformed("tensor 'speech_emb' shape/data mismatch"));

    const auto voice = ChatterboxTables::Voice::load(write(safetensors({
        f32("t3_cond_emb", {1}, {1}),
        f32("prompt_feat", {1}, {1}),
        f32("prompt_token", {1}, {1}),
    })));
    ASSERT_FALSE(voice.ok());
    EXPECT_EQ(voice.error().message, malformed("tensor 'prompt_token': expected I32, got F32"));
}

// Only rows and columns take part in the check, so the tables carry no values here.
ChatterboxTables fittingTables() {
    return {{2454, 1024, {}}, {8194, 1024, {}}, {256, 1024, {}}, {1024, 1024, {}}};
}

ChatterboxTables::Voice fittingVoice(std::size_t promptTokens) {
    return {{1, 1024, {}},
            std::vector<std::int32_t>(promptTokens, 1),
            {static_cast<std::int64_t>(2 * promptTokens), 80, {}},
            std::vector<float>(192)};
}

TEST(ChatterboxTablesTest, DimensionCheckNamesTablesBeforeTheVoice) {
    struct Case {
        const char* name;
        void (*change)(ChatterboxTables&, ChatterboxTables::Voice&);
        const char* payload;  // empty when the pair fits
    };
    const Case cases[] = {
        {"fitting pair", [](ChatterboxTables&, ChatterboxTables::Voice&) {}, ""},
        {"larger vocabularies",
         [](ChatterboxTables& t, ChatterboxTables::Voice&) {
             t.textEmb.rows = 3000;
             t.speechEmb.rows = 9000;
         },
         ""},
        {"500 prompt tokens",
         [](ChatterboxTables&, ChatterboxTables::Voice& v) { v = fittingVoice(500); }, ""},
        {"narrow text table",
         [](ChatterboxTables& t, ChatterboxTables::Voice&) { t.textEmb.cols = 1023; },
         "tables dimensions mismatch"},
        {"short speech table",
         [](ChatterboxTables& t, ChatterboxTables::Voice&) { t.speechEmb.rows = 8193; },
         "tables dimensions mismatch"},
        {"short text positions",
         [](ChatterboxTables& t, ChatterboxTables::Voice&) { t.textPos.rows = 255; },
         "tables dimensions mismatch"},
        {"wide speech positions",
         [](ChatterboxTables& t, ChatterboxTables::Voice&) { t.speechPos.cols = 1025; },
         "tables dimensions mismatch"},
        {"bad tables and bad voice",
         [](ChatterboxTables& t, ChatterboxTables::Voice& v) {
             t.speechPos.rows = 1;
             v.embedding.clear();
         },
         "tables dimensions mismatch"},
        {"narrow conditioning",
         [](ChatterboxTables&, ChatterboxTables::Voice& v) { v.condEmb.cols = 512; },
         "voice dimensions mismatch"},
        {"81 mel bins",
         [](ChatterboxTables&, ChatterboxTables::Voice& v) { v.promptFeat.cols = 81; },
         "voice dimensions mismatch"},
        {"one feature row too many",
         [](ChatterboxTables&, ChatterboxTables::Voice& v) { v.promptFeat.rows += 1; },
         "voice dimensions mismatch"},
        {"more than 1000 feature rows",
         [](ChatterboxTables&, ChatterboxTables::Voice& v) { v = fittingVoice(501); },
         "voice dimensions mismatch"},
        {"191-value embedding",
         [](ChatterboxTables&, ChatterboxTables::Voice& v) { v.embedding.pop_back(); },
         "voice dimensions mismatch"},
    };
    for (const auto& c : cases) {
        auto tables = fittingTables();
        auto voice = fittingVoice(3);
        c.change(tables, voice);
        const auto checked = ChatterboxTables::validateDimensions(tables, voice);
        if (std::string(c.payload).empty()) {
            EXPECT_TRUE(checked.ok()) << c.name;
        } else {
            ASSERT_FALSE(checked.ok()) << c.name;
            EXPECT_EQ(checked.error(), ChatterboxError::malformedAsset(c.payload).toError())
                << c.name;
        }
    }
}

}  // namespace
}  // namespace korvane::speech
