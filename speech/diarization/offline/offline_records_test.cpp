#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/testing/temp_folder.h"
#include "speech/diarization/offline/embedding_export.h"
#include "speech/diarization/offline/log_sum_exp.h"
#include "speech/diarization/offline/vbx_output.h"

namespace korvane::speech {
namespace {

TEST(VBxOutputTest, ClusterCountsFromPriorsAndFromTheWinningColumns) {
    VBxOutput output;
    output.pi = {0.6, 0.4, 1e-9};
    EXPECT_EQ(output.priorClusterCount(), 2);
    output.pi = {1e-8};
    EXPECT_EQ(output.priorClusterCount(), 0);
    output.pi = {};
    output.numClusters = 3;
    EXPECT_EQ(output.priorClusterCount(), 3);
    // No rows: the prior count.
    EXPECT_EQ(output.argmaxClusterCount(), 3);
    // The first row's tie goes to column 0.
    output.gamma = {{0.5, 0.5}, {0.2, 0.8}};
    EXPECT_EQ(output.argmaxClusterCount(), 2);
    output.gamma = {{0.9, 0.1}, {0.9, 0.1}};
    EXPECT_EQ(output.argmaxClusterCount(), 1);
}

TEST(LogSumExpTest, StableSumOfExponentials) {
    const std::vector<float> zeros = {0, 0};
    EXPECT_NEAR(logSumExp(zeros), std::log(2.0f), 1e-6f);
    EXPECT_EQ(logSumExp({}), -std::numeric_limits<float>::infinity());
    // Far beyond what exp() holds on its own.
    const std::vector<float> large = {1000, 1000};
    EXPECT_NEAR(logSumExp(large), 1000 + std::log(2.0f), 1e-3f);
}

ExportPayload sampleExportRecord() {
    return ExportPayload{.chunkIndex = 2,
                         .speakerIndex = 1,
                         .startFrame = 10,
                         .endFrame = 40,
                         .startTime = 3.2,
                         .endTime = 4.44,
                         .embedding256 = {0.1f, -2.5f},
                         .rho128 = {0.25},
                         .cluster = 0};
}

TEST(EmbeddingExportTest, RecordsEncodeCompactlyInMemberOrderAndReadBack) {
    const auto encoded = encodeExportPayloads({sampleExportRecord()});
    ASSERT_TRUE(encoded);
    EXPECT_EQ(*encoded,
              R"([{"chunkIndex":2,"speakerIndex":1,"startFrame":10,"endFrame":40,"startTime":3.2,)"
              R"("endTime":4.44,"embedding256":[0.1,-2.5],"rho128":[0.25],"cluster":0}])");
    const auto decoded = decodeExportPayload(nlohmann::json::parse(*encoded)[0]);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, sampleExportRecord());
    EXPECT_EQ(*encodeExportPayloads({}), "[]");
}

TEST(EmbeddingExportTest, ANonFiniteNumberRefusesTheExportInsteadOfWritingNull) {
    auto record = sampleExportRecord();
    record.embedding256[1] = std::numeric_limits<float>::quiet_NaN();
    const auto encoded = encodeExportPayloads({sampleExportRecord(), record});
    ASSERT_FALSE(encoded);
    EXPECT_EQ(encoded.error().code, "embedding-export.non-finite");
    EXPECT_NE(encoded.error().message.find("record 1, embedding256"), std::string::npos);
    record = sampleExportRecord();
    record.endTime = INFINITY;
    EXPECT_FALSE(encodeExportPayloads({record}));
}

TEST(EmbeddingExportTest, DecodingNamesTheMissingOrMistypedMember) {
    auto object = nlohmann::json::parse(*encodeExportPayloads({sampleExportRecord()}))[0];
    object["unrelated"] = "ignored";
    EXPECT_TRUE(decodeExportPayload(object));
    object.erase("cluster");
    auto decoded = decodeExportPayload(object);
    ASSERT_FALSE(decoded);
    EXPECT_NE(decoded.error().message.find("\"cluster\""), std::string::npos);
    object = nlohmann::json::parse(*encodeExportPayloads({sampleExportRecord()}))[0];
    object["rho128"] = "0.25";
    decoded = decodeExportPayload(object);
    ASSERT_FALSE(decoded);
    EXPECT_NE(decoded.error().message.find("\"rho128\""), std::string::npos);
}

TEST(EmbeddingExportTest, TheFileIsReplacedWholeAndAMissingFolderIsAnError) {
    korvane::testing::TempFolder folder;
    const auto path = folder.path() / "embeddings.json";
    ASSERT_TRUE(writeEmbeddingExport(path, "[1]"));
    ASSERT_TRUE(writeEmbeddingExport(path, "[2]"));
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[2]");
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    // A folder that does not exist is the file system's error, not a folder made on the way.
    EXPECT_FALSE(writeEmbeddingExport(folder.path() / "missing" / "e.json", "[]"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

}  // namespace
}  // namespace korvane::speech
