#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/ml/runtime/ops/kernels/gemm.h"
#include "platform/ml/runtime/ops/kernels/half_weight_blocks.h"
#include "platform/ml/runtime/ops/kernels/half_weight_kernel.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/parallel.h"
#include "platform/ml/runtime/testing/numpy_reference.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

Tensor flag(bool value) {
    return Tensor::scalar(value);
}

// Linear layers with a half-precision weight: the runtime's own kernel on AVX-512, OpenBLAS on
// widened blocks elsewhere (both tested here, the second held to by ScopedHalfWeightRoad).
std::vector<OpCase> linearHalfWeightCases(std::mt19937& random) {
    std::vector<OpCase> cases;
    // Half-precision weights large enough that their product is shared out across the pool, with
    // sizes that fill no register block evenly.
    cases.push_back({"linear fp16 weight shared in bands",
                     "linear",
                     {{"x", randomTensor(random, DType::Float16, {2, 37, 515})},
                      {"weight", randomTensor(random, DType::Float16, {1031, 515})},
                      {"bias", randomTensor(random, DType::Float16, {1031})}},
                     "out = (x.astype(np.float32) @ weight.astype(np.float32).T"
                     " + bias.astype(np.float32)).astype(np.float16)",
                     2e-3,
                     2e-2});
    // An inner dimension past one shared packing of the activations (2048 columns) is multiplied
    // in parts that add to C: the first part with the bias (or over nothing), the others onto it.
    cases.push_back({"linear fp16 weight over fp32 x, inner dimension in parts",
                     "linear",
                     {{"x", randomTensor(random, DType::Float32, {45, 2100})},
                      {"weight", randomTensor(random, DType::Float16, {100, 2100}, -0.1, 0.1)},
                      {"bias", randomTensor(random, DType::Float32, {100})}},
                     "out = x @ weight.astype(np.float32).T + bias",
                     1e-4,
                     1e-4});
    cases.push_back({"linear fp16 x and weight without bias, inner dimension in parts",
                     "linear",
                     {{"x", randomTensor(random, DType::Float16, {1, 45, 2100})},
                      {"weight", randomTensor(random, DType::Float16, {100, 2100}, -0.1, 0.1)}},
                     "out = (x.astype(np.float32) @ weight.astype(np.float32).T)"
                     ".astype(np.float16)",
                     2e-3,
                     2e-2});
    return cases;
}

TEST(LinearOps, LinearMatchesNumpyForEveryRankWithAndWithoutBias) {
    std::mt19937 random(10);
    const Tensor weight = randomTensor(random, DType::Float32, {5, 7});
    const Tensor bias = randomTensor(random, DType::Float32, {5});
    std::vector<OpCase> cases;
    for (const Shape& shape : {Shape{7}, Shape{3, 7}, Shape{2, 3, 7}, Shape{2, 1, 2, 7}}) {
        const Tensor x = randomTensor(random, DType::Float32, shape);
        cases.push_back({"linear " + shapeText(shape),
                         "linear",
                         {{"x", x}, {"weight", weight}, {"bias", bias}},
                         "out = x @ weight.T + bias",
                         1e-5,
                         1e-5});
        cases.push_back({"linear without bias " + shapeText(shape),
                         "linear",
                         {{"x", x}, {"weight", weight}},
                         "out = x @ weight.T",
                         1e-5,
                         1e-5});
    }
    // Half-precision activations with single-precision weights (iOS17 parameter domain).
    cases.push_back(
        {"linear fp16 x",
         "linear",
         {{"x", randomTensor(random, DType::Float16, {4, 7})}, {"weight", weight}, {"bias", bias}},
         "out = (x.astype(np.float32) @ weight.T + bias).astype(np.float16)",
         2e-3,
         2e-3});
    for (OpCase& c : linearHalfWeightCases(random)) {
        cases.push_back(std::move(c));
    }
    cases.push_back({"linear int32",
                     "linear",
                     {{"x", randomTensor(random, DType::Int32, {3, 4}, -50, 50)},
                      {"weight", randomTensor(random, DType::Int32, {2, 4}, -50, 50)}},
                     "out = x @ weight.T",
                     0,
                     0});
    expectMatchesNumpy(cases);
}

// The road of processors without AVX-512, on this one: the same products and roundings.
TEST(LinearOps, HalfPrecisionWeightsMatchNumpyOnTheRoadOfProcessorsWithoutAvx512) {
    const ops::ScopedHalfWeightRoad road(ops::HalfWeightInstructions::None);
    std::mt19937 random(12);
    expectMatchesNumpy(linearHalfWeightCases(random));
}

TEST(LinearOps, MatmulFollowsNumpyWithTransposesVectorsAndBroadcastBatches) {
    std::mt19937 random(11);
    struct Case {
        Shape x, y;
        bool tx, ty;
        const char* python;
    };
    const Case table[] = {
        {{3, 4}, {4, 5}, false, false, "out = x @ y"},
        {{10, 4, 3}, {5, 10, 3, 2}, false, false, "out = np.matmul(x, y)"},
        {{4}, {10, 4, 3}, false, false, "out = np.matmul(x, y)"},
        {{10, 3, 4}, {4}, false, false, "out = np.matmul(x, y)"},
        {{4}, {4}, false, false, "out = np.matmul(x, y)"},
        {{2, 4, 3}, {2, 5, 4}, true, true, "out = np.swapaxes(x, -1, -2) @ np.swapaxes(y, -1, -2)"},
        {{1, 3, 4}, {6, 5, 4}, false, true, "out = x @ np.swapaxes(y, -1, -2)"},
        {{6, 4, 3}, {4, 2}, true, false, "out = np.swapaxes(x, -1, -2) @ y"},
        // Many small batched products (attention heads) run across the pool.
        {{8, 16, 8}, {8, 8, 16}, false, false, "out = x @ y"},
    };
    std::vector<OpCase> cases;
    for (const auto& c : table) {
        cases.push_back(
            {fmt::format("matmul {} {} {} {}", shapeText(c.x), shapeText(c.y), c.tx, c.ty),
             "matmul",
             {{"x", randomTensor(random, DType::Float32, c.x)},
              {"y", randomTensor(random, DType::Float32, c.y)},
              {"transpose_x", flag(c.tx)},
              {"transpose_y", flag(c.ty)}},
             c.python,
             1e-5,
             1e-5});
    }
    // fp16 products: with two batches or more each thread multiplies whole batches (broadcast
    // operands and transposes included); the threads share a single product.
    const struct {
        const char* label;
        Shape x, y;
        bool ty;
        const char* python;
    } halves[] = {
        {"matmul fp16 heads, y transposed",
         {2, 8, 20, 16},
         {2, 8, 24, 16},
         true,
         "out = (x.astype(np.float32) @ np.swapaxes(y.astype(np.float32), -1, -2))"
         ".astype(np.float16)"},
        {"matmul fp16, y broadcast over 16 batches",
         {16, 5, 7},
         {7, 3},
         false,
         "out = (x.astype(np.float32) @ y.astype(np.float32)).astype(np.float16)"},
        {"matmul fp16, two batches",
         {2, 3, 4},
         {2, 4, 5},
         false,
         "out = (x.astype(np.float32) @ y.astype(np.float32)).astype(np.float16)"},
        {"matmul fp16, one product",
         {40, 70},
         {70, 30},
         false,
         "out = (x.astype(np.float32) @ y.astype(np.float32)).astype(np.float16)"},
    };
    for (const auto& c : halves) {
        cases.push_back({c.label,
                         "matmul",
                         {{"x", randomTensor(random, DType::Float16, c.x)},
                          {"y", randomTensor(random, DType::Float16, c.y)},
                          {"transpose_y", flag(c.ty)}},
                         c.python,
                         3e-3,
                         3e-3});
    }
    cases.push_back({"matmul int32",
                     "matmul",
                     {{"x", randomTensor(random, DType::Int32, {2, 3, 4}, -9, 9)},
                      {"y", randomTensor(random, DType::Int32, {4, 2}, -9, 9)}},
                     "out = x @ y",
                     0,
                     0});
    expectMatchesNumpy(cases);
}

// Without the kernel, a half-precision product that is rounded (a linear layer's, x · Wᵀ, and a
// unit-kernel convolution's, W · B) is multiplied and rounded block by block of W's rows in the
// thread that multiplied it: its values are those of the whole float32 product rounded with its
// bias and activation afterwards, bit for bit. A block or band written to the wrong columns or
// rows, a bias read at the wrong offset, or a block rounded before it is multiplied shows. Sizes
// leave tails of every block (W's rows go 2^17 / in at a time, at least 16) and of the bands the
// threads share, and the encoder's shapes are there.
TEST(LinearOps, HalfProductsRoundedBlockByBlockWithoutTheKernelGiveTheWholeProductsRoundedValues) {
    const ops::ScopedHalfWeightRoad road(ops::HalfWeightInstructions::None);
    struct Case {
        std::int64_t rows, in, out;
        bool bias;
        FusedActivation activation;
    };
    const Case table[] = {
        {1, 1, 1, true, FusedActivation::none},
        {13, 17, 33, false, FusedActivation::silu},
        {37, 515, 1031, true, FusedActivation::relu},
        {45, 2100, 100, true, FusedActivation::none},
        {3, 9000, 40, false, FusedActivation::sigmoid},
        {250, 512, 2048, true, FusedActivation::none},
        {250, 2048, 512, true, FusedActivation::silu},
    };
    std::mt19937 random(31);
    for (const Case& c : table) {
        SCOPED_TRACE(fmt::format("rows {} in {} out {} bias {}", c.rows, c.in, c.out, c.bias));
        const Tensor weight = randomTensor(random, DType::Float16, {c.out, c.in}, -0.1, 0.1);
        const Float16* w = weight.data<Float16>().data();
        const Tensor biasValues = randomTensor(random, DType::Float32, {c.out});
        const float* bias = c.bias ? biasValues.data<float>().data() : nullptr;
        const auto rounded = [&](const std::vector<float>& sums, std::int64_t lines,
                                 std::int64_t length, bool biasPerLine) {
            std::vector<Float16> values(sums.size());
            for (std::int64_t r = 0; r < lines; ++r) {
                ops::narrowBiasedActivated(
                    sums.data() + r * length, biasPerLine || bias == nullptr ? nullptr : bias,
                    biasPerLine && bias != nullptr ? bias + r : nullptr, values.data() + r * length,
                    static_cast<std::size_t>(length), c.activation);
            }
            return values;
        };
        const auto equal = [](const std::vector<Float16>& got, const std::vector<Float16>& want) {
            return std::memcmp(got.data(), want.data(), got.size() * sizeof(Float16)) == 0;
        };
        {
            SCOPED_TRACE("x · Wᵀ");
            const Tensor x = randomTensor(random, DType::Float16, {c.rows, c.in});
            const Float16* a = x.data<Float16>().data();
            std::vector<float> sums(static_cast<std::size_t>(c.rows * c.out));
            ops::gemmHalfWeight(a, w, 0.0f, sums.data(), c.rows, c.out, c.in);
            std::vector<Float16> got(sums.size());
            ops::gemmHalfWeightNarrowed(a, w, bias, got.data(), c.rows, c.out, c.in, c.activation);
            EXPECT_TRUE(equal(got, rounded(sums, c.rows, c.out, false)));
        }
        {
            SCOPED_TRACE("W · B");
            const Tensor b = randomTensor(random, DType::Float16, {c.in, c.rows});
            const Tensor widened = b.toFloat32();
            std::vector<float> sums(static_cast<std::size_t>(c.out * c.rows));
            ops::gemmHalfWeightLeft(w, widened.data<float>().data(), sums.data(), c.out, c.in,
                                    c.rows);
            std::vector<Float16> got(sums.size());
            ops::gemmHalfWeightLeftNarrowed(w, b.data<Float16>().data(), bias, got.data(), c.out,
                                            c.in, c.rows, c.activation);
            EXPECT_TRUE(equal(got, rounded(sums, c.out, c.rows, true)));
        }
    }
}

// Half-precision products with a batch for every thread (attention's heads) run on the
// half-weight kernel where the processor has one of its forms: the same values, to fp16 rounding,
// as the road that widens both operands for OpenBLAS. Sizes fill no register tile, panel or depth
// block evenly, and cross the kernel's blocks (252 rows, 256 columns of the inner dimension).
TEST(LinearOps, HalfPrecisionHeadsOnTheKernelMatchTheWidenedRoad) {
    if (ops::halfWeightInstructions() == ops::HalfWeightInstructions::None) {
        GTEST_SKIP() << "the processor runs no form of the half-weight kernel";
    }
    const std::int64_t heads = parallelThreadCount() + 1;
    struct Case {
        Shape x, y;
        bool tx, ty;
    };
    const Case table[] = {
        // Scores and context of a 250-frame head of 64.
        {{1, heads, 250, 64}, {1, heads, 250, 64}, false, true},
        {{1, heads, 250, 250}, {1, heads, 250, 64}, false, false},
        // Tails of every block: rows past one tile, columns past one panel, one inner column.
        {{heads, 13, 1}, {heads, 33, 1}, false, true},
        {{heads, 1, 7}, {heads, 7, 1}, false, false},
        {{heads, 37, 300}, {heads, 45, 300}, false, true},
        {{heads, 260, 70}, {heads, 70, 290}, false, false},
        // y broadcast over the batches; a transposed x keeps the widened road.
        {{heads, 29, 17}, {17, 35}, false, false},
        {{heads, 17, 29}, {heads, 17, 35}, true, false},
    };
    std::mt19937 random(21);
    for (const Case& c : table) {
        SCOPED_TRACE(
            fmt::format("x {} y {} transposes {} {}", shapeText(c.x), shapeText(c.y), c.tx, c.ty));
        const std::map<std::string, OpValue, std::less<>> inputs = {
            {"x", randomTensor(random, DType::Float16, c.x)},
            {"y", randomTensor(random, DType::Float16, c.y)},
            {"transpose_x", flag(c.tx)},
            {"transpose_y", flag(c.ty)}};
        const auto kernel = callOp("matmul", inputs);
        ASSERT_TRUE(kernel.ok()) << kernel.error().message;
        const auto widened = [&] {
            const ops::ScopedHalfWeightRoad road(ops::HalfWeightInstructions::None);
            return callOp("matmul", inputs);
        }();
        ASSERT_TRUE(widened.ok()) << widened.error().message;
        ASSERT_EQ(kernel->front().dtype(), DType::Float16);
        std::int64_t where = -1;
        EXPECT_EQ(testing::worstMismatch(kernel->front(), widened->front(), 2e-3, 2e-3, &where),
                  0.0)
            << "first at " << where;
    }
}

// A constant weight the interpreter lays out as the half-weight kernel's panels when the model
// loads gives the row-major weight's values bit for bit: a panel, band or part read from the
// wrong place, or padding rows that leak into C, shows. Shapes with tails of every block (rows
// past a tile, a last panel partly filled, depths inside a group of sixteen), products shared
// out among the threads (in chunks of A's rows on AVX2, where a chunk's offsets show, in bands
// elsewhere), inner dimensions multiplied in parts, fp16 x (rounded with bias and activation,
// block by block of the kernel's 252 rows and 256 columns on AVX-512) and fp32 x.
TEST(LinearOps, WeightsLaidOutAsPanelsGiveTheRowMajorWeightsValues) {
    if (ops::halfWeightInstructions() == ops::HalfWeightInstructions::None) {
        GTEST_SKIP() << "the processor runs no form of the half-weight kernel";
    }
    struct Case {
        DType x;
        std::int64_t rows, in, out;
        FusedActivation activation;
    };
    const Case table[] = {
        {DType::Float16, 1, 1, 1, FusedActivation::none},
        {DType::Float16, 13, 17, 33, FusedActivation::silu},
        {DType::Float16, 250, 512, 2048, FusedActivation::none},
        {DType::Float16, 250, 2048, 512, FusedActivation::relu},
        {DType::Float16, 37, 515, 1031, FusedActivation::none},
        {DType::Float16, 45, 2100, 100, FusedActivation::none},
        {DType::Float16, 7, 600, 57, FusedActivation::none},
        {DType::Float16, 260, 300, 290, FusedActivation::silu},
        {DType::Float32, 11, 300, 47, FusedActivation::none},
        {DType::Float32, 45, 2100, 100, FusedActivation::sigmoid},
        {DType::Float32, 253, 257, 290, FusedActivation::none},
    };
    const ops::HalfWeightBlocks chosen = ops::halfWeightBlocks();
    std::mt19937 random(27);
    for (const Case& c : table) {
        SCOPED_TRACE(fmt::format("x {} rows {} in {} out {}", dtypeName(c.x), c.rows, c.in, c.out));
        const Tensor weight = randomTensor(random, DType::Float16, {c.out, c.in});
        auto panels =
            Tensor::uninitialized(DType::Float16, {ops::halfWeightPanelsSize(c.out, c.in)});
        ASSERT_TRUE(panels.ok());
        ops::packHalfWeightPanels(
            weight.data<Float16>().data(), c.out, c.in, 0,
            (c.out + ops::kHalfWeightPanelColumns - 1) / ops::kHalfWeightPanelColumns,
            panels->mutableData<Float16>().data());
        const Tensor laidOut = Tensor::view(DType::Float16, weight.shape(), panels->bytes(),
                                            panels->byteSize(), std::make_shared<Tensor>(*panels))
                                   .value();
        const Tensor x = randomTensor(random, c.x, {c.rows, c.in});
        const Tensor bias = randomTensor(random, DType::Float32, {c.out});
        const auto run = [&](const Tensor& w, bool inPanels) {
            OpCall call("linear", Opset::iOS18, {{"x", x}, {"weight", w}, {"bias", bias}});
            call.setFusedActivation(c.activation);
            call.setWeightInPanels(inPanels);
            return OpRegistry::builtin().call(call);
        };
        const auto rowMajor = run(weight, false);
        ASSERT_TRUE(rowMajor.ok()) << rowMajor.error().message;
        const Tensor& expected = rowMajor->front();
        // The same values whatever blocks the kernel cuts the product into: those of this
        // processor's L2, of a 512 KiB one, and the smallest.
        for (const ops::HalfWeightBlocks& blocks :
             {chosen, ops::halfWeightBlocksFor(512 << 10), ops::HalfWeightBlocks{12, 32}}) {
            SCOPED_TRACE(fmt::format("blocks {} x {}", blocks.rows, blocks.columns));
            ops::useHalfWeightBlocks(blocks);
            const auto fromPanels = run(laidOut, true);
            ops::useHalfWeightBlocks(chosen);
            ASSERT_TRUE(fromPanels.ok()) << fromPanels.error().message;
            const Tensor& got = fromPanels->front();
            ASSERT_EQ(got.dtype(), expected.dtype());
            ASSERT_EQ(got.shape(), expected.shape());
            EXPECT_EQ(std::memcmp(got.bytes(), expected.bytes(), got.byteSize()), 0);
        }
    }
}

// Weights laid out as panels, on each form of the kernel this processor runs (AVX2 as a
// processor without AVX-512 runs it, and AVX-512), against NumPy: fewer rows than the pool has
// threads (one, five and thirteen rows on any machine of 14 cores or more, one on two), fewer
// than one register tile or one block of rows, widths that fill no panel, an inner dimension past
// the threads' shared part, and a float32 x.
TEST(LinearOps, PanelWeightsOnEachKernelFormMatchNumpyForFewRowsAndOddWidths) {
    std::vector<ops::HalfWeightInstructions> forms;
    for (const auto form :
         {ops::HalfWeightInstructions::Avx2, ops::HalfWeightInstructions::Avx512}) {
        if (ops::processorRuns(form)) {
            forms.push_back(form);
        }
    }
    if (forms.empty()) {
        GTEST_SKIP() << "the processor runs no form of the half-weight kernel";
    }
    struct Case {
        DType x;
        std::int64_t rows, in, out;
        FusedActivation activation;
    };
    const Case table[] = {
        {DType::Float16, 1, 1, 1, FusedActivation::none},
        {DType::Float16, 1, 2048, 1024, FusedActivation::none},
        {DType::Float16, 5, 512, 2048, FusedActivation::silu},
        {DType::Float16, 13, 300, 1031, FusedActivation::relu},
        {DType::Float16, 100, 257, 333, FusedActivation::none},
        {DType::Float16, 250, 512, 99, FusedActivation::silu},
        {DType::Float16, 7, 2100, 157, FusedActivation::none},
        {DType::Float32, 3, 515, 1031, FusedActivation::none},
    };
    struct Inputs {
        Tensor x, weight, laidOut, bias;
    };
    std::vector<Inputs> inputs;
    testing::NumpyReference reference;
    std::mt19937 random(41);
    for (const Case& c : table) {
        const Tensor weight = randomTensor(random, DType::Float16, {c.out, c.in}, -0.1, 0.1);
        auto panels =
            Tensor::uninitialized(DType::Float16, {ops::halfWeightPanelsSize(c.out, c.in)});
        ASSERT_TRUE(panels.ok());
        ops::packHalfWeightPanels(
            weight.data<Float16>().data(), c.out, c.in, 0,
            (c.out + ops::kHalfWeightPanelColumns - 1) / ops::kHalfWeightPanelColumns,
            panels->mutableData<Float16>().data());
        const Tensor laidOut = Tensor::view(DType::Float16, weight.shape(), panels->bytes(),
                                            panels->byteSize(), std::make_shared<Tensor>(*panels))
                                   .value();
        inputs.push_back({randomTensor(random, c.x, {c.rows, c.in}), weight, laidOut,
                          randomTensor(random, DType::Float32, {c.out})});
        const std::string activated = c.activation == FusedActivation::relu ? "np.maximum(v, 0)"
                                      : c.activation == FusedActivation::silu
                                          ? "v / (1 + np.exp(-v))"
                                          : "v";
        reference.add({{"x", inputs.back().x}, {"weight", weight}, {"bias", inputs.back().bias}},
                      fmt::format("v = x.astype(np.float32) @ weight.astype(np.float32).T + bias; "
                                  "out = ({}).astype(np.{})",
                                  activated, c.x == DType::Float16 ? "float16" : "float32"));
    }
    const auto expected = reference.run();
    ASSERT_TRUE(expected.ok()) << expected.error().message;
    for (const ops::HalfWeightInstructions form : forms) {
        const ops::ScopedHalfWeightRoad road(form);
        SCOPED_TRACE(form == ops::HalfWeightInstructions::Avx2 ? "AVX2" : "AVX-512");
        for (std::size_t i = 0; i < std::size(table); ++i) {
            const Case& c = table[i];
            SCOPED_TRACE(
                fmt::format("x {} rows {} in {} out {}", dtypeName(c.x), c.rows, c.in, c.out));
            OpCall call(
                "linear", Opset::iOS18,
                {{"x", inputs[i].x}, {"weight", inputs[i].laidOut}, {"bias", inputs[i].bias}});
            call.setFusedActivation(c.activation);
            call.setWeightInPanels(true);
            const auto got = OpRegistry::builtin().call(call);
            ASSERT_TRUE(got.ok()) << got.error().message;
            const Tensor& want = (*expected)[i].front();
            ASSERT_EQ(got->front().dtype(), want.dtype());
            std::int64_t where = -1;
            EXPECT_EQ(
                testing::worstMismatch(got->front(), want, c.x == DType::Float16 ? 2e-3 : 1e-4,
                                       c.x == DType::Float16 ? 2e-3 : 1e-4, &where),
                0.0)
                << "first at " << where;
        }
    }
}

TEST(LinearOps, EinsumComputesTheTwoSupportedContractionsWithBroadcastDims) {
    std::mt19937 random(12);
    std::vector<OpCase> cases = {
        {"rank 4",
         "einsum",
         {{"values", std::vector<Tensor>{randomTensor(random, DType::Float32, {2, 3, 4, 5}),
                                         randomTensor(random, DType::Float32, {2, 5, 4, 6})}},
          {"equation", Tensor::stringScalar("nchw,nwhu->nchu")}},
         "out = np.einsum('nchw,nwhu->nchu', values_0, values_1)",
         1e-5,
         1e-5},
        {"rank 4 renamed letters, broadcast n and h",
         "einsum",
         {{"values", std::vector<Tensor>{randomTensor(random, DType::Float32, {1, 3, 4, 5}),
                                         randomTensor(random, DType::Float32, {2, 5, 1, 6})}},
          {"equation", Tensor::stringScalar("abcd,adce->abce")}},
         "a = np.broadcast_to(values_0, (2, 3, 4, 5))\nb = np.broadcast_to(values_1, (2, 5, 4, "
         "6))\n"
         "out = np.einsum('abcd,adce->abce', a, b)",
         1e-5,
         1e-5},
        {"rank 3",
         "einsum",
         {{"values", std::vector<Tensor>{randomTensor(random, DType::Float32, {3, 4, 5}),
                                         randomTensor(random, DType::Float32, {5, 4, 2})}},
          {"equation", Tensor::stringScalar("chw,whr->chr")}},
         "out = np.einsum('chw,whr->chr', values_0, values_1)",
         1e-5,
         1e-5},
    };
    expectMatchesNumpy(cases);
}

TEST(LinearOps, MismatchedInnerDimensionsAndUnsupportedEquationsAreErrors) {
    const Tensor a = Tensor::zeros(DType::Float32, {3, 4}).value();
    const Tensor b = Tensor::zeros(DType::Float32, {5, 2}).value();
    EXPECT_EQ(callOp("matmul", {{"x", a}, {"y", b}}).error().code, kInvalidInputError);
    EXPECT_EQ(callOp("linear", {{"x", a}, {"weight", b}}).error().code, kInvalidInputError);
    EXPECT_EQ(callOp("linear", {{"x", a},
                                {"weight", Tensor::zeros(DType::Float32, {2, 4}).value()},
                                {"bias", Tensor::zeros(DType::Float32, {3}).value()}})
                  .error()
                  .code,
              kInvalidInputError);
    const Tensor c = Tensor::zeros(DType::Float32, {2, 3, 4}).value();
    EXPECT_FALSE(callOp("einsum", {{"values", std::vector<Tensor>{c, c}},
                                   {"equation", Tensor::stringScalar("abc,abd->acd")}})
                     .ok());
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
