#include "speech/tts/safetensors_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files/atomic_file.h"
#include "platform/testing/temp_folder.h"
#include "speech/tts/chatterbox_error.h"
#include "speech/tts/testing/safetensors_fixture.h"

namespace korvane::speech {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace ::korvane::speech::testing;

class SafetensorsFileTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& bytes,
                                const std::string& name = "asset.safetensors") {
        const auto path = folder_.path() / name;
        EXPECT_TRUE(writeFileAtomically(path, bytes).ok());
        return path;
    }

    Result<SafetensorsFile> open(const std::string& bytes) {
        return SafetensorsFile::open(write(bytes));
    }

    static std::string malformed(const std::string& payload) {
        return ChatterboxError::malformedAsset(payload).description();
    }

    platform::testing::TempFolder folder_;
};

TEST_F(SafetensorsFileTest, ReadsTensorsOfEachSupportedType) {
    const auto file = open(safetensors({
        f32("f32", {2}, {1.5f, -3.25f}),
        // 1, -2 and 65504 (the largest half) in IEEE half precision.
        {"f16", "F16", {3}, bytesOf(std::vector<std::uint16_t>{0x3C00, 0xC000, 0x7BFF})},
        {"i32", "I32", {3}, bytesOf(std::vector<std::int32_t>{7, -1, 2147483647})},
        {"empty", "F32", {0, 4}, ""},
    }));
    ASSERT_TRUE(file.ok()) << file.error().message;
    EXPECT_THAT(file->entries(), ::testing::SizeIs(4));  // the metadata is no tensor
    EXPECT_EQ(file->entry("f16")->dtype, "F16");
    EXPECT_EQ(file->entry("i32")->shape, (std::vector<std::int64_t>{3}));
    EXPECT_EQ(file->entry("f16")->begin, 8u);
    EXPECT_EQ(file->entry("f16")->end, 14u);
    EXPECT_EQ(file->data().substr(file->dataStart(), 4), bytesOf(std::vector<float>{1.5f}));

    EXPECT_THAT(file->floats("f32").value(), ElementsAre(1.5f, -3.25f));
    EXPECT_THAT(file->floats("f16").value(), ElementsAre(1.0f, -2.0f, 65504.0f));
    EXPECT_THAT(file->int32s("i32").value(), ElementsAre(7, -1, 2147483647));
    EXPECT_THAT(file->floats("empty").value(), IsEmpty());
}

TEST_F(SafetensorsFileTest, HeaderFillingTheWholeFileHasNoTensors) {
    const auto file = open(withHeader("{}"));
    ASSERT_TRUE(file.ok());
    EXPECT_THAT(file->entries(), IsEmpty());
    EXPECT_EQ(file->dataStart(), 10u);
}

TEST_F(SafetensorsFileTest, MalformedFilesNameTheFileOrTheEntry) {
    const std::string eightBytes = bytesOf(std::vector<float>{1, 2});
    struct Case {
        const char* name;
        std::string bytes;
        const char* payload;
    };
    const Case cases[] = {
        {"seven bytes", std::string(7, '\0'), "asset.safetensors: truncated header"},
        {"header length with the top bit set", lengthPrefix(1ull << 63) + "{}",
         "asset.safetensors: bad JSON header"},
        {"header longer than the file", lengthPrefix(3) + "{}",
         "asset.safetensors: bad JSON header"},
        {"header that is an array", withHeader("[]"), "asset.safetensors: bad JSON header"},
        {"header that is a number", withHeader("12"), "asset.safetensors: bad JSON header"},
        {"offsets backwards",
         withHeader(R"({"t":{"dtype":"F32","shape":[2],"data_offsets":[4,2]}})", eightBytes),
         "asset.safetensors: entry t"},
        {"offsets past the data section",
         withHeader(R"({"t":{"dtype":"F32","shape":[3],"data_offsets":[0,12]}})", eightBytes),
         "asset.safetensors: entry t"},
        {"negative offset",
         withHeader(R"({"t":{"dtype":"F32","shape":[1],"data_offsets":[-4,0]}})", eightBytes),
         "asset.safetensors: entry t"},
        {"three offsets",
         withHeader(R"({"t":{"dtype":"F32","shape":[1],"data_offsets":[0,4,8]}})", eightBytes),
         "asset.safetensors: entry t"},
        {"negative dimension",
         withHeader(R"({"t":{"dtype":"F32","shape":[-2],"data_offsets":[0,8]}})", eightBytes),
         "asset.safetensors: entry t"},
        {"fractional dimension",
         withHeader(R"({"t":{"dtype":"F32","shape":[2.5],"data_offsets":[0,8]}})", eightBytes),
         "asset.safetensors: entry t"},
        {"missing dtype", withHeader(R"({"t":{"shape":[2],"data_offsets":[0,8]}})", eightBytes),
         "asset.safetensors: entry t"},
        {"dtype not text",
         withHeader(R"({"t":{"dtype":4,"shape":[2],"data_offsets":[0,8]}})", eightBytes),
         "asset.safetensors: entry t"},
        {"entry not an object", withHeader(R"({"t":[1,2]})", eightBytes),
         "asset.safetensors: entry t"},
    };
    for (const auto& c : cases) {
        const auto file = open(c.bytes);
        ASSERT_FALSE(file.ok()) << c.name;
        EXPECT_TRUE(ChatterboxError::matches(file.error(), ChatterboxError::Kind::malformedAsset))
            << c.name;
        EXPECT_EQ(file.error().message, malformed(c.payload)) << c.name;
    }
}

TEST_F(SafetensorsFileTest, MetadataIsSkippedWhateverItHolds) {
    const auto file = open(withHeader(
        R"({"__metadata__":[1,"x"],"t":{"dtype":"F32","shape":[1],"data_offsets":[0,4],"extra":1}})",
        bytesOf(std::vector<float>{2})));
    ASSERT_TRUE(file.ok());
    EXPECT_THAT(file->floats("t").value(), ElementsAre(2.0f));
}

TEST_F(SafetensorsFileTest, FileAndParserErrorsPassThrough) {
    const auto missing = SafetensorsFile::open(folder_.path() / "absent.safetensors");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().code, "not-found");

    const auto broken = open(withHeader("{\"t\":"));
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error().code, "invalid-json");
}

TEST_F(SafetensorsFileTest, ReadsRejectWrongTypesAndSizes) {
    const auto file = open(safetensors({
        {"f32odd", "F32", {2}, std::string(6, '\0')},
        {"bf16", "BF16", {2}, std::string(4, '\0')},
        {"bf16odd", "BF16", {2}, std::string(3, '\0')},
        {"i64", "I64", {1}, std::string(8, '\0')},
        {"i32odd", "I32", {2}, std::string(6, '\0')},
        f32("f32", {1}, {1}),
    }));
    ASSERT_TRUE(file.ok());
    struct Case {
        Result<std::vector<float>> (*read)(const SafetensorsFile&, const std::string&);
        const char* tensor;
        const char* payload;
    };
    const auto floats = [](const SafetensorsFile& f, const std::string& n) { return f.floats(n); };
    const auto ints = [](const SafetensorsFile& f, const std::string& n) {
        const auto values = f.int32s(n);
        return values
                   ? Result<std::vector<float>>(std::vector<float>(values->begin(), values->end()))
                   : Result<std::vector<float>>(fail(values.error()));
    };
    const Case cases[] = {
        {floats, "f32odd", "tensor 'f32odd': 6 bytes not 4-aligned"},
        {floats, "bf16", "tensor 'bf16': unsupported dtype BF16"},
        {floats, "bf16odd", "tensor 'bf16odd': 3 bytes not 2-aligned"},
        {floats, "i64", "tensor 'i64': unsupported dtype I64"},
        {floats, "nothing", "missing tensor 'nothing'"},
        {ints, "f32", "tensor 'f32': expected I32, got F32"},
        {ints, "f32odd", "tensor 'f32odd': expected I32, got F32"},
        {ints, "i32odd", "tensor 'i32odd': 6 bytes not 4-aligned"},
    };
    for (const auto& c : cases) {
        const auto result = c.read(*file, c.tensor);
        ASSERT_FALSE(result.ok()) << c.tensor;
        EXPECT_EQ(result.error().message, malformed(c.payload)) << c.tensor;
    }
}

TEST_F(SafetensorsFileTest, TablesSkipLeadingUnitDimensions) {
    struct Case {
        std::vector<std::int64_t> shape;
        std::int64_t rows, cols;
    };
    const Case cases[] = {
        {{3, 4}, 3, 4},    {{1, 1, 5}, 1, 5}, {{5}, 1, 5}, {{2, 1}, 2, 1},
        {{1, 3, 1}, 3, 1}, {{}, 1, 1},        {{1}, 1, 1}, {{2, 2, 3}, 4, 3},
    };
    for (const auto& c : cases) {
        const std::size_t count = static_cast<std::size_t>(c.rows * c.cols);
        std::vector<float> values(count);
        for (std::size_t i = 0; i < count; ++i)
            values[i] = static_cast<float>(i);
        const auto file = open(safetensors({f32("t", c.shape, values)}));
        ASSERT_TRUE(file.ok());
        const auto table = file->table("t");
        ASSERT_TRUE(table.ok()) << table.error().message;
        EXPECT_EQ(*table, (ChatterboxTable{c.rows, c.cols, values})) << c.shape.size();
    }
}

TEST_F(SafetensorsFileTest, TablesCheckShapeAgainstData) {
    const auto file = open(safetensors({
        f32("short", {2, 3}, {1, 2, 3, 4, 5}),
        {"half", "F16", {1, 2}, bytesOf(std::vector<std::uint16_t>{0x3800, 0x4000})},
        {"huge", "F32", {std::int64_t{1} << 62, 4}, ""},
        {"hugeRows", "F32", {std::int64_t{1} << 40, std::int64_t{1} << 40, 1}, ""},
    }));
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(file->table("short").error().message,
              malformed("tensor 'short' shape/data mismatch"));
    EXPECT_EQ(file->table("huge").error().message, malformed("tensor 'huge': shape overflow"));
    EXPECT_EQ(file->table("hugeRows").error().message,
              malformed("tensor 'hugeRows': shape overflow"));
    EXPECT_EQ(*file->table("half"), (ChatterboxTable{1, 2, {0.5f, 2.0f}}));
}

}  // namespace
}  // namespace korvane::speech
