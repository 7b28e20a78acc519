#include "platform/ml/compiled_model_folder.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/ml/model_error.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform::ml {
namespace {

namespace fs = std::filesystem;
using testing::metadataFor;
using testing::programText;
using testing::weightFileBytes;
using testing::writeBytes;

struct LayoutCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
    ModelErrorKind expected;
    const char* mentions;
};

std::string truncated(const std::string& bytes, std::size_t keep) {
    return bytes.substr(0, keep);
}

class CompiledModelFolderLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CompiledModelFolderLayout, ReportsTypedErrorNamingTheFile) {
    testing::TempFolder temp;
    const fs::path folder = temp.path() / "Encoder.mlmodelc";
    testing::writeCompiledModelFolder(folder, metadataFor("any"));
    GetParam().damage(folder);

    const auto opened = CompiledModelFolder::open(folder);

    ASSERT_FALSE(opened.ok());
    EXPECT_TRUE(isModelError(opened.error(), GetParam().expected)) << opened.error().code;
    EXPECT_NE(opened.error().message.find(GetParam().mentions), std::string::npos)
        << opened.error().message;
    // Every layout fault is a damaged download for the model cache.
    EXPECT_TRUE(isDamagedModelError(opened.error()));
}

const std::string kOneBlob = weightFileBytes({64});

INSTANTIATE_TEST_SUITE_P(
    Cases, CompiledModelFolderLayout,
    ::testing::Values(
        LayoutCase{"FolderAbsent", [](const fs::path& f) { fs::remove_all(f); },
                   ModelErrorKind::notFound, "Encoder.mlmodelc"},
        LayoutCase{"CoreMLDataAbsent", [](const fs::path& f) { fs::remove(f / "coremldata.bin"); },
                   ModelErrorKind::missingFile, "coremldata.bin"},
        LayoutCase{"CoreMLDataEmpty",
                   [](const fs::path& f) { writeBytes(f / "coremldata.bin", ""); },
                   ModelErrorKind::damagedFile, "coremldata.bin"},
        LayoutCase{"MetadataAbsent", [](const fs::path& f) { fs::remove(f / "metadata.json"); },
                   ModelErrorKind::missingFile, "metadata.json"},
        LayoutCase{"MetadataTruncated",
                   [](const fs::path& f) { writeBytes(f / "metadata.json", "[{\"inputSch"); },
                   ModelErrorKind::damagedFile, "metadata.json"},
        LayoutCase{"MetadataEmptyList",
                   [](const fs::path& f) { writeBytes(f / "metadata.json", "[]"); },
                   ModelErrorKind::damagedFile, "metadata.json"},
        LayoutCase{"MetadataFeatureWithoutName",
                   [](const fs::path& f) {
                       writeBytes(f / "metadata.json",
                                  R"([{"inputSchema":[{"type":"MultiArray"}]}])");
                   },
                   ModelErrorKind::damagedFile, "metadata.json"},
        LayoutCase{"ProgramAbsent", [](const fs::path& f) { fs::remove(f / "model.mil"); },
                   ModelErrorKind::missingFile, "model.mil"},
        LayoutCase{"ProgramNotAProgram",
                   [](const fs::path& f) { writeBytes(f / "model.mil", "<html>404</html>"); },
                   ModelErrorKind::damagedFile, "model.mil"},
        LayoutCase{"WeightsAbsent", [](const fs::path& f) { fs::remove_all(f / "weights"); },
                   ModelErrorKind::missingFile, "weights/weight.bin"},
        LayoutCase{"WeightsShorterThanHeader",
                   [](const fs::path& f) {
                       writeBytes(f / "weights" / "weight.bin", truncated(kOneBlob, 20));
                   },
                   ModelErrorKind::damagedFile, "weights/weight.bin"},
        LayoutCase{"WeightsBlobRecordCut",
                   [](const fs::path& f) {
                       writeBytes(f / "weights" / "weight.bin", truncated(kOneBlob, 100));
                   },
                   ModelErrorKind::damagedFile, "truncated"},
        LayoutCase{"WeightsBlobDataCut",
                   [](const fs::path& f) {
                       writeBytes(f / "weights" / "weight.bin", truncated(kOneBlob, 140));
                   },
                   ModelErrorKind::damagedFile, "truncated"},
        LayoutCase{"WeightsWrongVersion",
                   [](const fs::path& f) {
                       std::string bytes = kOneBlob;
                       bytes[4] = 1;
                       writeBytes(f / "weights" / "weight.bin", bytes);
                   },
                   ModelErrorKind::damagedFile, "version"},
        LayoutCase{"WeightsBadSentinel",
                   [](const fs::path& f) {
                       std::string bytes = kOneBlob;
                       bytes[64] = 0;
                       writeBytes(f / "weights" / "weight.bin", bytes);
                   },
                   ModelErrorKind::damagedFile, "record"},
        LayoutCase{"ProgramRefersPastTheWeights",
                   [](const fs::path& f) { writeBytes(f / "model.mil", programText({4096})); },
                   ModelErrorKind::damagedFile, "truncated"},
        LayoutCase{"WeightPathLeavesTheFolder",
                   [](const fs::path& f) {
                       writeBytes(f / "model.mil", programText({64}, "@model_path/../../etc/x"));
                   },
                   ModelErrorKind::damagedFile, "outside"},
        LayoutCase{"WeightPathNotUnderModelPath",
                   [](const fs::path& f) {
                       writeBytes(f / "model.mil", programText({64}, "/etc/passwd"));
                   },
                   ModelErrorKind::damagedFile, "outside"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompiledModelFolder, OpensCompleteFolderWithItsWeightReferences) {
    testing::TempFolder temp;
    const fs::path folder = temp.path() / "Decoder.mlmodelc";
    std::vector<std::uint64_t> offsets;
    writeBytes(folder / "coremldata.bin", "x");
    writeBytes(folder / "metadata.json", metadataFor("decoder").dump());
    writeBytes(folder / "weights" / "weight.bin", weightFileBytes({10, 200, 3}, &offsets));
    writeBytes(folder / "model.mil", programText(offsets));

    const auto opened = CompiledModelFolder::open(folder);

    ASSERT_TRUE(opened.ok()) << opened.error().message;
    EXPECT_EQ(opened->description.userMetadata.at(std::string(kTestProgramMetadataKey)), "decoder");
    EXPECT_EQ(opened->programFile, folder / "model.mil");
    ASSERT_EQ(opened->weightReferences.size(), 3u);
    EXPECT_EQ(opened->weightReferences[1].offset, offsets[1]);
    EXPECT_EQ(opened->weightReferences[1].file, folder / "weights" / "weight.bin");
}

TEST(CompiledModelFolder, ProgramWithoutWeightsNeedsNoWeightFile) {
    testing::TempFolder temp;
    const fs::path folder = temp.path() / "Tiny.mlmodelc";
    writeBytes(folder / "coremldata.bin", "x");
    writeBytes(folder / "metadata.json", metadataFor(std::nullopt).dump());
    writeBytes(folder / "model.mil", programText({}));

    const auto opened = CompiledModelFolder::open(folder);

    ASSERT_TRUE(opened.ok()) << opened.error().message;
    EXPECT_FALSE(opened->description.userMetadata.contains(std::string(kTestProgramMetadataKey)));
}

TEST(ModelMetadata, ReadsSchemasFlexibleShapesStatesAndUserMetadata) {
    const auto document = nlohmann::json::parse(R"([{
      "inputSchema": [
        {"name": "audio_signal", "type": "MultiArray", "dataType": "Float32",
         "shape": "[1, 240000]", "isOptional": "0", "hasShapeFlexibility": "1",
         "shapeRange": "[[1, 1], [1, -1]]"},
        {"name": "audio_length", "type": "MultiArray", "dataType": "Int32", "shape": "[1]",
         "isOptional": "1"},
        {"name": "mel", "type": "MultiArray", "dataType": "Float16", "shape": [1, 80, 100],
         "enumeratedShapes": [[1, 80, 100], [1, 80, 200]]}
      ],
      "outputSchema": [{"name": "encoder", "type": "MultiArray", "dataType": "Float32",
                        "shape": "[]"}],
      "stateSchema": [{"name": "cache", "type": "State", "dataType": "Float16",
                       "shape": "[2, 1, 640]"}],
      "userDefinedMetadata": {"version": "3", "ignored": 4}
    }])");

    const auto description = parseModelMetadata(document);

    ASSERT_TRUE(description.ok()) << description.error().message;
    ASSERT_EQ(description->inputs.size(), 3u);
    const FeatureDescription& audio = description->inputs[0];
    EXPECT_EQ(audio.shape, (std::vector<std::int64_t>{1, 240000}));
    EXPECT_EQ(audio.dataType, MultiArrayDataType::Float32);
    EXPECT_EQ(audio.shapeRanges, (std::vector<SizeRange>{{1, 1}, {1, std::nullopt}}));
    EXPECT_TRUE(description->inputs[1].isOptional);
    EXPECT_EQ(description->inputs[2].enumeratedShapes.size(), 2u);
    EXPECT_TRUE(description->outputs[0].shape.empty());
    ASSERT_EQ(description->states.size(), 1u);
    EXPECT_EQ(description->states[0].type, FeatureType::state);
    EXPECT_EQ(description->userMetadata, (std::map<std::string, std::string>{{"version", "3"}}));
}

TEST(FeatureDescription, AcceptsShapesByItsKindOfFlexibility) {
    auto feature = [](std::vector<std::int64_t> shape, std::vector<SizeRange> ranges = {},
                      std::vector<std::vector<std::int64_t>> listed = {}) {
        FeatureDescription f;
        f.name = "x";
        f.shape = std::move(shape);
        f.shapeRanges = std::move(ranges);
        f.enumeratedShapes = std::move(listed);
        return f;
    };
    const FeatureDescription fixed = feature({1, 4});
    const FeatureDescription ranged = feature({1, 16}, {{1, 1}, {16, 64}});
    const FeatureDescription open = feature({}, {{1, std::nullopt}});
    const FeatureDescription listed = feature({}, {}, {{1, 2}, {1, 8}});
    const FeatureDescription unknown = feature({});
    struct Case {
        const FeatureDescription& feature;
        std::vector<std::int64_t> shape;
        bool accepted;
    };
    const Case cases[] = {
        {fixed, {1, 4}, true},      {fixed, {1, 5}, false},      {fixed, {4}, false},
        {ranged, {1, 16}, true},    {ranged, {1, 64}, true},     {ranged, {1, 65}, false},
        {ranged, {1, 15}, false},   {ranged, {1, 16, 1}, false}, {open, {1000000}, true},
        {open, {0}, false},         {listed, {1, 8}, true},      {listed, {1, 4}, false},
        {unknown, {7, 7, 7}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.feature.acceptsShape(c.shape), c.accepted)
            << "shape of rank " << c.shape.size() << " first " << c.shape[0];
    }
}

}  // namespace
}  // namespace korvane::platform::ml
