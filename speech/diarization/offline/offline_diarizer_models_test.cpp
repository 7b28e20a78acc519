#include "speech/diarization/offline/offline_diarizer_models.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/testing/temp_folder.h"
#include "speech/diarization/offline/testing/tiny_offline_pipeline_models.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

// A parameters file whose psi holds `bytes` bytes of the floats 0, 1, 2, ...
void writePldaParameters(const fs::path& path, std::size_t bytes) {
    std::string data(bytes, '\0');
    for (std::size_t i = 0; i + 4 <= bytes; i += 4) {
        const float value = static_cast<float>(i / 4);
        std::memcpy(data.data() + i, &value, 4);
    }
    fs::create_directories(path.parent_path());
    std::ofstream(path) << R"({"tensors": {"psi": {"data_base64": ")" + testing::standardBase64(data) +
                               R"(", "shape": [128]}}, "other": 1})";
}

TEST(OfflineDiarizerModelsTest, PsiIsReadFromTheFirstParametersFileFound) {
    platform::testing::TempFolder folder;
    const fs::path& d = folder.path();
    auto missing = OfflineDiarizerModels::loadPldaPsi(d);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "Processing failed: PLDA parameters file not found in " + d.string());

    writePldaParameters(d / "speaker-diarization-offline" / "plda-parameters.json", 8);
    auto deep = OfflineDiarizerModels::loadPldaPsi(d);
    ASSERT_TRUE(deep);
    EXPECT_EQ(*deep, (std::vector<double>{0, 1}));

    // Beside the root's own file, the root's wins; 514 bytes are 128 values.
    writePldaParameters(d / "speaker-diarization" / "plda-parameters.json", 16);
    writePldaParameters(d / "plda-parameters.json", 514);
    auto root = OfflineDiarizerModels::loadPldaPsi(d);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->size(), 128u);
    EXPECT_EQ(root->back(), 127.0);
}

TEST(OfflineDiarizerModelsTest, MalformedParametersAreRefusedWithTheirTexts) {
    platform::testing::TempFolder folder;
    const fs::path file = folder.path() / "plda-parameters.json";
    writePldaParameters(file, 3);
    EXPECT_EQ(OfflineDiarizerModels::loadPldaPsi(folder.path()).error().message,
              "Processing failed: PLDA psi tensor is empty");
    std::ofstream(file) << R"({"tensors": {"psi": [1, 2]}})";
    EXPECT_EQ(OfflineDiarizerModels::loadPldaPsi(folder.path()).error().message,
              "Processing failed: Failed to decode PLDA psi parameters");
    // Characters outside the alphabet are skipped; what remains must still be Base64.
    std::ofstream(file) << R"({"tensors": {"psi": {"data_base64": "AACAPw==\nAAAAQA=="}}})";
    EXPECT_EQ(OfflineDiarizerModels::loadPldaPsi(folder.path()).error().message,
              "Processing failed: Failed to decode PLDA psi parameters");
    std::ofstream(file) << R"({"tensors": {"psi": {"data_base64": "AACA\nPwAA\tAEA="}}})";
    EXPECT_EQ(*OfflineDiarizerModels::loadPldaPsi(folder.path()), (std::vector<double>{1, 2}));
    std::ofstream(file) << "[1, 2]";
    EXPECT_EQ(OfflineDiarizerModels::loadPldaPsi(folder.path()).error().message,
              "Processing failed: Failed to decode PLDA psi parameters");
    std::ofstream(file) << "{not json";
    EXPECT_FALSE(OfflineDiarizerModels::loadPldaPsi(folder.path()));
}

TEST(OfflineDiarizerModelsTest, ComputeUnitsAreNamedAsTheLogLinesWriteThem) {
    EXPECT_EQ(OfflineDiarizerModels::computeUnitsLabel(platform::ml::ComputeUnits::all), ".all");
    EXPECT_EQ(OfflineDiarizerModels::computeUnitsLabel(platform::ml::ComputeUnits::cpuOnly), ".cpuOnly");
    EXPECT_EQ(OfflineDiarizerModels::computeUnitsLabel(platform::ml::ComputeUnits::cpuAndNeuralEngine),
              ".cpuAndNeuralEngine");
}

}  // namespace
}  // namespace korvane::speech
