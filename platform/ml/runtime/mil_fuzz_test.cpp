// A deterministic mutation run over the fuzzing entry of the model.mil parser, the weight-file
// reader and the protobuf model reader, so the unit tests (built with AddressSanitizer) exercise
// malformed input on every run; the libFuzzer target in fuzz/ explores further. Every mutated
// input must either load or fail with the reader's own error kinds.

#include <gtest/gtest.h>

#include <random>

#include "platform/ml/model_error.h"
#include "platform/ml/runtime/testing/mil_fuzz_entry.h"
#include "platform/ml/runtime/testing/ml_model_writer.h"
#include "platform/ml/runtime/testing/weight_file_builder.h"

namespace korvane::platform::ml::runtime {
namespace {

constexpr std::string_view kSeedProgram = R"(program(1.3)
[buildInfo = dict<string, string>({{"coremlc-version", "3505.4.1"}})]
{
    func main<ios18>(state<tensor<fp16, [1]>> acc, tensor<fp16, [1, ?]> x) [FlexibleShapeInformation = tuple<tuple<string, dict<string, tensor<int32, [?]>>>>((("DefaultShapes", {{"x", [1, 3]}})))] {
        tensor<int32, [2, 2]> st = const()[name = string("st"), val = tensor<int32, [2, 2]>([[1, 1], [2, 2]])];
        tensor<fp16, [64, 128]> w = constexpr_blockwise_shift_scale(data = tensor<int4, [64, 128]>(BLOBFILE(path = string("@model_path/weights/weight.bin"), offset = uint64(64))), scale = tensor<fp16, [64, 4]>(BLOBFILE(path = string("@model_path/weights/weight.bin"), offset = uint64(4224))))[name = string("w")];
        tensor<fp16, [1]> a = read_state(input = acc)[name = string("read")];
        write_state(data = a, input = acc)[name = string("upd")];
        tensor<fp16, [2]> c = concat(axis = int32(0), values = (a, a))[name = string("cat")];
        tensor<fp16, [1]> y = cond(pred = bool(true))[name = string("c")] {
            tensor<fp16, [1]> b = relu(x = a)[name = string("r")];
        } -> (b);
        { } -> (a);
    } -> (y);
})";

std::vector<std::uint8_t> mutate(const std::vector<std::uint8_t>& seed, std::mt19937& random) {
    std::vector<std::uint8_t> out = seed;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !out.empty(); ++e) {
        const std::size_t at = 1 + random() % std::max<std::size_t>(out.size() - 1, 1);
        switch (random() % 5) {
            case 0:  // flip a bit
                if (at < out.size())
                    out[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                break;
            case 1:  // cut the tail
                out.resize(std::min(out.size(), at));
                break;
            case 2:  // drop a byte
                if (at < out.size())
                    out.erase(out.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            case 3:  // duplicate a span
                if (at < out.size()) {
                    const std::size_t length =
                        std::min<std::size_t>(random() % 32, out.size() - at);
                    std::vector<std::uint8_t> span(
                        out.begin() + static_cast<std::ptrdiff_t>(at),
                        out.begin() + static_cast<std::ptrdiff_t>(at + length));
                    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), span.begin(),
                               span.end());
                }
                break;
            default:  // an interesting byte
                if (at < out.size()) {
                    const std::uint8_t interesting[] = {0, 0xFF, '[', ']', '(', ')', '"', '?', '-'};
                    out[at] = interesting[random() % std::size(interesting)];
                }
                break;
        }
    }
    return out;
}

TEST(MilFuzzTest, MutatedProgramsAndWeightFilesLoadOrFailCleanly) {
    std::vector<std::uint8_t> program{0};
    program.insert(program.end(), kSeedProgram.begin(), kSeedProgram.end());
    testing::WeightFileBuilder builder;
    builder.addValues(1, std::vector<std::uint16_t>{0x3C00, 0x4000, 0x4200});
    builder.addPacked(11, 4, {1, 2, 3, 4, 5});
    builder.addPacked(12, 3, {7, 0, 5, 1});
    builder.addValues(2, std::vector<float>{1.5f, -2.0f});
    std::vector<std::uint8_t> weights{1};
    for (const std::byte b : builder.bytes())
        weights.push_back(std::to_integer<std::uint8_t>(b));

    auto seedProgram = parseMilProgram(kSeedProgram);
    ASSERT_TRUE(seedProgram.ok()) << seedProgram.error().message;
    const std::string modelBytes = testing::serializeMlModel(*seedProgram);
    std::vector<std::uint8_t> model{2};
    model.insert(model.end(), modelBytes.begin(), modelBytes.end());

    std::mt19937 random(2024);
    int parsed = 0;
    int modelsRead = 0;
    for (int i = 0; i < 1500; ++i) {
        const auto input = mutate(i % 3 == 0 ? program : i % 3 == 1 ? weights : model, random);
        // Must neither crash nor read out of bounds (the sanitizers watch).
        testing::fuzzMilInput(input.data(), input.size());
        if (input[0] % 3 == 2) {
            auto result = readMlModel(
                std::span(reinterpret_cast<const std::byte*>(input.data() + 1), input.size() - 1));
            if (result) {
                ++modelsRead;
                continue;
            }
            EXPECT_TRUE(result.error().code == kMlModelDamagedError ||
                        result.error().code == kMlModelInvalidError ||
                        result.error().code == kMilUnsupportedError)
                << result.error().code;
        } else if (input[0] % 3 == 0) {
            auto result = parseMilProgram(std::string_view(
                reinterpret_cast<const char*>(input.data() + 1), input.size() - 1));
            if (result) {
                ++parsed;
                continue;
            }
            EXPECT_TRUE(result.error().code == kMilSyntaxError ||
                        result.error().code == kMilTruncatedError ||
                        result.error().code == kMilUnsupportedError)
                << result.error().code;
        } else {
            std::vector<std::byte> bytes(
                reinterpret_cast<const std::byte*>(input.data() + 1),
                reinterpret_cast<const std::byte*>(input.data() + input.size()));
            auto file = WeightBlobFile::fromBytes(std::move(bytes), "weights/weight.bin");
            auto record = file ? (*file)->record(64) : Result<BlobRecord>(fail(file.error()));
            if (!record) {
                EXPECT_TRUE(isModelError(record.error(), ModelErrorKind::damagedFile))
                    << record.error().message;
            }
        }
    }
    // The mutations are small: some programs still parse, most do not.
    EXPECT_GT(parsed, 0);
    EXPECT_LT(parsed, 500);
    EXPECT_GT(modelsRead, 0);
    EXPECT_LT(modelsRead, 500);
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
