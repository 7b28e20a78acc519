#include "platform/ml/runtime/weight_blob_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/ml/model_error.h"
#include "platform/ml/runtime/testing/weight_file_builder.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::WeightFileBuilder;

// The two-blob file of the format's worked example: fp16 [1, 2, 3, 4] at 64, uint4 [1..5] at 192.
WeightFileBuilder exampleFile() {
    WeightFileBuilder builder;
    const std::vector<std::uint16_t> halves = {0x3C00, 0x4000, 0x4200, 0x4400};
    EXPECT_EQ(builder.addValues(1, halves), 64u);
    EXPECT_EQ(builder.addPacked(11, 4, {1, 2, 3, 4, 5}), 192u);
    return builder;
}

class WeightBlobFileTest : public ::testing::Test {
protected:
    std::filesystem::path write(const WeightFileBuilder& builder) {
        const auto file = folder_.path() / "weights" / "weight.bin";
        builder.write(file);
        return file;
    }

    platform::testing::TempFolder folder_;
};

TEST_F(WeightBlobFileTest, LaysOutTheWorkedExampleByteForByte) {
    WeightFileBuilder builder = exampleFile();
    const auto& bytes = builder.bytes();
    ASSERT_EQ(bytes.size(), 256u + 3u);
    EXPECT_EQ(std::to_integer<int>(bytes[0x40]), 0xEF);
    EXPECT_EQ(std::to_integer<int>(bytes[0x50]), 0x80);
    EXPECT_EQ(std::to_integer<int>(bytes[0xD8]), 4);  // padding bits of the uint4 blob
    EXPECT_EQ(std::to_integer<int>(bytes[0x100]), 0x21);
    EXPECT_EQ(std::to_integer<int>(bytes[0x101]), 0x43);
    EXPECT_EQ(std::to_integer<int>(bytes[0x102]), 0x05);
}

TEST_F(WeightBlobFileTest, ReadsTypedBlobsAsViewsOfTheMapping) {
    WeightFileBuilder builder = exampleFile();
    const std::uint64_t floats = builder.addValues(2, std::vector<float>{0.5f, -1.25f});
    const std::uint64_t bytes = builder.addValues(4, std::vector<std::int8_t>{-7, 9, 127});
    const std::uint64_t ints = builder.addValues(14, std::vector<std::int32_t>{-70000, 3});
    const std::uint64_t sixes = builder.addPacked(13, 6, {63, 1, 42});
    const std::uint64_t signed4 = builder.addPacked(8, 4, {-8, 7, -1});
    auto file = WeightBlobFile::open(write(builder));
    ASSERT_TRUE(file.ok()) << file.error().message;
    EXPECT_EQ((*file)->blobCount(), 7u);

    Tensor halves;
    {
        auto read = (*file)->tensor(64, DType::Float16, {2, 2});
        ASSERT_TRUE(read.ok()) << read.error().message;
        halves = *read;
    }
    EXPECT_TRUE(halves.isView());
    EXPECT_EQ(halves.toFloatVector(), (std::vector<float>{1, 2, 3, 4}));

    auto nibbles = (*file)->tensor(192, DType::UInt4, {5});
    ASSERT_TRUE(nibbles.ok()) << nibbles.error().message;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(nibbles->subByteAt(i), i + 1);
    auto record = (*file)->record(192);
    ASSERT_TRUE(record.ok());
    EXPECT_EQ(record->elementCount, 5u);
    EXPECT_EQ(record->dataOffset, 256u);

    EXPECT_EQ((*file)->tensor(floats, DType::Float32, {2})->toFloatVector(),
              (std::vector<float>{0.5f, -1.25f}));
    EXPECT_EQ((*file)->tensor(bytes, DType::Int8, {3})->toInt64Vector(),
              (std::vector<std::int64_t>{-7, 9, 127}));
    EXPECT_EQ((*file)->tensor(ints, DType::Int32, {1, 2})->toInt64Vector(),
              (std::vector<std::int64_t>{-70000, 3}));
    auto six = (*file)->tensor(sixes, DType::UInt6, {3});
    ASSERT_TRUE(six.ok()) << six.error().message;
    EXPECT_EQ(six->subByteAt(0), 63);
    EXPECT_EQ(six->subByteAt(1), 1);
    EXPECT_EQ(six->subByteAt(2), 42);
    auto four = (*file)->tensor(signed4, DType::Int4, {3});
    ASSERT_TRUE(four.ok()) << four.error().message;
    EXPECT_EQ(four->subByteAt(0), -8);
    EXPECT_EQ(four->subByteAt(1), 7);
    EXPECT_EQ(four->subByteAt(2), -1);

    // The view keeps the mapping alive after the file object is gone.
    file = fail(Error{"released", ""});
    EXPECT_EQ(halves.toFloatVector(), (std::vector<float>{1, 2, 3, 4}));
}

// Pages let go after a blob was copied come back from the file with the same values; memory
// outside the mapping (a caller's own buffer) is never touched, whatever it is handed.
TEST_F(WeightBlobFileTest, ReleasedPagesReadBackTheSameValuesAndOtherMemoryIsLeftAlone) {
    WeightFileBuilder builder;
    // Several pages of fp16 values, so some lie wholly inside the blob.
    std::vector<std::uint16_t> halves(5 * 4096);
    for (std::size_t i = 0; i < halves.size(); ++i)
        halves[i] = Float16::fromFloat(static_cast<float>(i % 1000)).bits;
    const std::uint64_t offset = builder.addValues(1, halves);
    auto file = WeightBlobFile::open(write(builder));
    ASSERT_TRUE(file.ok()) << file.error().message;
    auto blob = (*file)->tensor(offset, DType::Float16, {static_cast<std::int64_t>(halves.size())});
    ASSERT_TRUE(blob.ok()) << blob.error().message;
    const std::vector<float> before = blob->toFloatVector();
    (*file)->releasePages({blob->bytes(), blob->byteSize()});
    EXPECT_EQ(blob->toFloatVector(), before);

    std::vector<std::byte> own(8 * 4096, std::byte{0x5A});
    (*file)->releasePages(own);
    EXPECT_TRUE(
        std::all_of(own.begin(), own.end(), [](std::byte b) { return b == std::byte{0x5A}; }));
}

struct MalformedBlobCase {
    const char* name;
    std::function<void(WeightFileBuilder&)> damage;
    std::uint64_t offset;
    DType dtype;
    Shape shape;
    const char* message;
};

TEST_F(WeightBlobFileTest, RefusesEveryMalformedCaseWithAClearError) {
    const MalformedBlobCase cases[] = {
        {"another version",
         [](auto& b) { b.putU32(4, 1); },
         64,
         DType::Float16,
         {4},
         "its format version is 1, not 2"},
        {"offset off the grid",
         [](auto&) {},
         65,
         DType::Float16,
         {4},
         "the blob offset 65 is not a record position"},
        {"offset of the header",
         [](auto&) {},
         0,
         DType::Float16,
         {4},
         "the blob offset 0 is not a record position"},
        {"offset past the end",
         [](auto&) {},
         4096,
         DType::Float16,
         {4},
         "the blob at 4096 lies past its end (truncated)"},
        {"huge offset",
         [](auto&) {},
         0xFFFFFFFFFFFFFFC0ull,
         DType::Float16,
         {4},
         "lies past its end"},
        {"wrong sentinel",
         [](auto& b) { b.putU32(64, 0xDEADBEEE); },
         64,
         DType::Float16,
         {4},
         "the blob at 64 has the wrong sentinel 0xDEADBEEE"},
        {"type code zero",
         [](auto& b) { b.putU32(68, 0); },
         64,
         DType::Float16,
         {4},
         "the blob at 64 has the unknown data type code 0"},
        {"type code from the future",
         [](auto& b) { b.putU32(68, 99); },
         64,
         DType::Float16,
         {4},
         "unknown data type code 99"},
        {"data cut off",
         [](auto& b) { b.bytes().resize(0x102); },
         192,
         DType::UInt4,
         {5},
         "the data of the blob at 192 lies past its end (truncated)"},
        {"size that overflows",
         [](auto& b) { b.putU64(72, 0xFFFFFFFFFFFFFFF0ull); },
         64,
         DType::Float16,
         {4},
         "lies past its end (truncated)"},
        {"data offset past the end",
         [](auto& b) { b.putU64(80, 1u << 30); },
         64,
         DType::Float16,
         {4},
         "lies past its end (truncated)"},
        {"data inside the header",
         [](auto& b) { b.putU64(80, 8); },
         64,
         DType::Float16,
         {4},
         "the data of the blob at 64 starts inside the file header"},
        {"half an element",
         [](auto& b) { b.putU64(72, 7); },
         64,
         DType::Float16,
         {4},
         "holds 7 bytes, no whole number of fp16 values"},
        {"misaligned data",
         [](auto& b) {
             b.putU64(72, 6);
             b.putU64(80, 129);
         },
         64,
         DType::Float16,
         {3},
         "is misaligned"},
        {"eight padding bits",
         [](auto& b) { b.putU64(216, 8); },
         192,
         DType::UInt4,
         {5},
         "has 8 padding bits, impossible for uint4 data"},
        {"padding splitting a nibble",
         [](auto& b) { b.putU64(216, 3); },
         192,
         DType::UInt4,
         {5},
         "has 3 padding bits"},
        {"dtype differs",
         [](auto&) {},
         64,
         DType::Float32,
         {2},
         "the blob at 64 holds fp16 data where the program declares fp32"},
        {"sub-byte dtype differs",
         [](auto&) {},
         192,
         DType::Int4,
         {5},
         "holds uint4 data where the program declares int4"},
        {"count differs",
         [](auto&) {},
         64,
         DType::Float16,
         {5},
         "the blob at 64 holds 4 values where the program declares shape (5)"},
        {"dtype a weight file cannot hold",
         [](auto&) {},
         64,
         DType::Bool,
         {4},
         "declares bool data at 64, which a weight file cannot hold"},
    };
    for (const MalformedBlobCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeightFileBuilder builder = exampleFile();
        c.damage(builder);
        auto file = WeightBlobFile::open(write(builder));
        Result<Tensor> tensor =
            file ? (*file)->tensor(c.offset, c.dtype, c.shape) : Result<Tensor>(fail(file.error()));
        ASSERT_FALSE(tensor.ok());
        EXPECT_TRUE(isModelError(tensor.error(), ModelErrorKind::damagedFile));
        EXPECT_NE(tensor.error().message.find("weights/weight.bin is damaged"), std::string::npos)
            << tensor.error().message;
        EXPECT_NE(tensor.error().message.find(c.message), std::string::npos)
            << tensor.error().message;
    }
}

TEST_F(WeightBlobFileTest, RefusesShortAndMissingFiles) {
    WeightFileBuilder builder = exampleFile();
    builder.bytes().resize(40);
    auto shortFile = WeightBlobFile::open(write(builder));
    ASSERT_FALSE(shortFile.ok());
    EXPECT_NE(shortFile.error().message.find("it is shorter than its header"), std::string::npos);
    auto fromBytes = WeightBlobFile::fromBytes({}, "weights/weight.bin");
    ASSERT_FALSE(fromBytes.ok());
    EXPECT_TRUE(isModelError(fromBytes.error(), ModelErrorKind::damagedFile));

    auto missing = WeightBlobFile::open(folder_.path() / "weights" / "nothing.bin");
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(isModelError(missing.error(), ModelErrorKind::missingFile));
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
