#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/ml/runtime/ops/kernels/gemm.h"
#include "platform/ml/runtime/testing/numpy_reference.h"
#include "platform/ml/runtime/testing/tensor_literals.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::ints;

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

// NumPy references written from the definitions: cross-correlation over explicitly padded input,
// scatter-form transposed convolution, and windowed pooling.
constexpr const char* kConvolutionHelpers = R"(def conv(x, w, b, strides, dil, pads, groups):
    nd = x.ndim - 2
    x = np.pad(x.astype(np.float64), [(0, 0), (0, 0)] + pads)
    N, C = x.shape[:2]; O = w.shape[0]; K = w.shape[2:]
    cg = C // groups; og = O // groups
    eff = [(K[i] - 1) * dil[i] + 1 for i in range(nd)]
    size = [(x.shape[2 + i] - eff[i]) // strides[i] + 1 for i in range(nd)]
    out = np.zeros((N, O) + tuple(size))
    for o in np.ndindex(*size):
        window = tuple(slice(o[i] * strides[i], o[i] * strides[i] + eff[i], dil[i]) for i in range(nd))
        patch = x[(slice(None), slice(None)) + window]
        for g in range(groups):
            p = patch[:, g * cg:(g + 1) * cg].reshape(N, -1)
            out[(slice(None), slice(g * og, (g + 1) * og)) + o] = p @ w[g * og:(g + 1) * og].reshape(og, -1).T
    if b is not None:
        out += b.reshape((1, -1) + (1,) * nd)
    return out
def convt(x, w, b, s, d, before, size, groups):
    N, C = x.shape[:2]; nd = x.ndim - 2; og = w.shape[1]; cg = C // groups
    out = np.zeros((N, og * groups) + tuple(size))
    for i in np.ndindex(*x.shape[2:]):
        for k in np.ndindex(*w.shape[2:]):
            pos = tuple(i[j] * s[j] + k[j] * d[j] - before[j] for j in range(nd))
            if all(0 <= pos[j] < size[j] for j in range(nd)):
                for g in range(groups):
                    out[(slice(None), slice(g * og, (g + 1) * og)) + pos] += x[(slice(None), slice(g * cg, (g + 1) * cg)) + i] @ w[(slice(g * cg, (g + 1) * cg), slice(None)) + k]
    if b is not None:
        out += b.reshape((1, -1) + (1,) * nd)
    return out
def pool(x, kind, K, s, pads, size, divisor=None):
    nd = x.ndim - 2
    padded = np.pad(x.astype(np.float64), [(0, 0), (0, 0)] + pads, constant_values=np.nan)
    out = np.zeros(x.shape[:2] + tuple(size))
    for o in np.ndindex(*size):
        window = padded[(slice(None), slice(None)) + tuple(slice(o[i] * s[i], o[i] * s[i] + K[i]) for i in range(nd))]
        flat = window.reshape(window.shape[0], window.shape[1], -1)
        valid = ~np.isnan(flat)
        values = np.where(valid, flat, 0)
        if kind == 'max':
            r = np.where(valid, flat, -np.inf).max(-1)
        elif kind == 'l2':
            r = np.sqrt((values ** 2).sum(-1))
        elif divisor == 'valid':
            r = values.sum(-1) / valid.sum(-1)
        else:
            r = values.sum(-1) / (divisor or np.prod(K))
        out[(slice(None), slice(None)) + o] = r
    return out
)";

std::string python(const std::string& body) {
    return std::string(kConvolutionHelpers) + body;
}

// Convolutions with a half-precision weight: on AVX-512 the product widens it as it packs it,
// elsewhere OpenBLAS multiplies widened blocks (both tested here, the second held to by
// ScopedHalfWeightRoad).
std::vector<OpCase> convHalfWeightCases(std::mt19937& random) {
    std::vector<OpCase> cases;
    // Unit kernels with an fp16 weight multiply the weight a band of rows at a time; this one is
    // large enough to share the bands among the threads, with a band count that does not divide.
    cases.push_back({"fp16 weight, pointwise with bias over a batch",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {2, 64, 300})},
                      {"weight", randomTensor(random, DType::Float16, {70, 64, 1}, -0.2, 0.2)},
                      {"bias", randomTensor(random, DType::Float16, {70})}},
                     python("out = conv(x.astype(np.float32), weight.astype(np.float32), "
                            "bias.astype(np.float32), [1], [1], [(0, 0)], 1).astype(np.float16)"),
                     3e-3,
                     3e-3});
    // More input channels than one widened block of the weight holds: the product goes by parts
    // of the inner dimension, the later ones added to the first.
    cases.push_back({"fp16 weight, pointwise over more channels than a block holds",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {1, 600, 40})},
                      {"weight", randomTensor(random, DType::Float16, {24, 600, 1}, -0.1, 0.1)},
                      {"bias", randomTensor(random, DType::Float16, {24})}},
                     python("out = conv(x.astype(np.float32), weight.astype(np.float32), "
                            "bias.astype(np.float32), [1], [1], [(0, 0)], 1).astype(np.float16)"),
                     3e-3,
                     3e-3});
    // Other kernels with an fp16 weight over fp16 activations: each unfolded tile multiplies
    // the weight as stored, widened as the product packs it (by whole tiles on each thread when
    // there are enough, else one tile at a time shared out in bands of the weight).
    cases.push_back({"fp16 weight, 2d strided over fp16 activations with bias",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {1, 5, 9, 11})},
                      {"weight", randomTensor(random, DType::Float16, {13, 5, 3, 3}, -0.3, 0.3)},
                      {"bias", randomTensor(random, DType::Float16, {13})},
                      {"strides", ints({2, 2})},
                      {"pad_type", Tensor::stringScalar("same")}},
                     python("out = conv(x.astype(np.float32), weight.astype(np.float32), "
                            "bias.astype(np.float32), [2, 2], [1, 1], [(1, 1), (1, 1)], 1)"
                            ".astype(np.float16)"),
                     3e-3,
                     3e-3});
    cases.push_back({"fp16 weight, many tiles over a batch and groups",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {2, 96, 40, 41})},
                      {"weight", randomTensor(random, DType::Float16, {270, 48, 3, 3}, -0.1, 0.1)},
                      {"bias", randomTensor(random, DType::Float16, {270})},
                      {"groups", Tensor::scalar<std::int32_t>(2)},
                      {"pad_type", Tensor::stringScalar("same")}},
                     python("out = conv(x.astype(np.float32), weight.astype(np.float32), "
                            "bias.astype(np.float32), [1, 1], [1, 1], [(1, 1), (1, 1)], 2)"
                            ".astype(np.float16)"),
                     3e-3,
                     3e-3});
    // Tiles of at most 256 positions, whole panels of 32, are unfolded straight into the
    // kernel's packed form on AVX-512: 128 positions over an inner dimension of 360 (a whole
    // block and a part), and 160 positions of a stride-2 convolution over a batch.
    cases.push_back({"fp16 weight, unfolded into packed panels over two blocks of the inner size",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {1, 40, 16, 8})},
                      {"weight", randomTensor(random, DType::Float16, {24, 40, 3, 3}, -0.1, 0.1)},
                      {"bias", randomTensor(random, DType::Float16, {24})},
                      {"pad_type", Tensor::stringScalar("same")}},
                     python("out = conv(x.astype(np.float32), weight.astype(np.float32), "
                            "bias.astype(np.float32), [1, 1], [1, 1], [(1, 1), (1, 1)], 1)"
                            ".astype(np.float16)"),
                     3e-3,
                     3e-3});
    cases.push_back({"fp16 weight, stride 2 unfolded into packed panels over a batch",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {2, 16, 20, 32})},
                      {"weight", randomTensor(random, DType::Float16, {33, 16, 3, 3}, -0.2, 0.2)},
                      {"strides", ints({2, 2})},
                      {"pad_type", Tensor::stringScalar("same")}},
                     python("out = conv(x.astype(np.float32), weight.astype(np.float32), None, "
                            "[2, 2], [1, 1], [(0, 1), (0, 1)], 1).astype(np.float16)"),
                     3e-3,
                     3e-3});
    cases.push_back({"fp16 weight, pointwise 2d over fp32 activations",
                     "conv",
                     {{"x", randomTensor(random, DType::Float32, {1, 5, 3, 4})},
                      {"weight", randomTensor(random, DType::Float16, {3, 5, 1, 1})}},
                     python("out = conv(x, weight.astype(np.float32), None, [1, 1], [1, 1], "
                            "[(0, 0), (0, 0)], 1)"),
                     1e-5,
                     1e-5});
    return cases;
}

TEST(ConvolutionOps, ConvMatchesNumpyForPadTypesGroupsStridesAndDilations) {
    std::mt19937 random(20);
    struct Case {
        const char* label;
        Shape x, w;
        std::vector<std::int32_t> strides, dilations;
        const char* padType;
        std::vector<std::int32_t> pad;
        std::int32_t groups;
        const char* pads;  // expected (before, after) per spatial dim
    };
    const Case table[] = {
        {"1d valid", {2, 3, 9}, {4, 3, 3}, {1}, {1}, "valid", {0, 0}, 1, "[(0, 0)]"},
        {"1d same stride 2, extra pad at the end",
         {1, 3, 10},
         {4, 3, 3},
         {2},
         {1},
         "same",
         {0, 0},
         1,
         "[(0, 1)]"},
        {"1d same_lower, extra pad first",
         {1, 3, 10},
         {4, 3, 3},
         {2},
         {1},
         "same_lower",
         {0, 0},
         1,
         "[(1, 0)]"},
        {"1d depthwise dilated", {2, 4, 12}, {4, 1, 3}, {1}, {2}, "same", {0, 0}, 4, "[(2, 2)]"},
        {"1d pointwise", {2, 6, 7}, {5, 6, 1}, {1}, {1}, "valid", {0, 0}, 1, "[(0, 0)]"},
        {"2d custom grouped",
         {1, 4, 6, 7},
         {6, 2, 3, 2},
         {2, 1},
         {1, 2},
         "custom",
         {1, 0, 2, 1},
         2,
         "[(1, 0), (2, 1)]"},
        {"2d same stride 2",
         {1, 3, 9, 9},
         {2, 3, 3, 3},
         {2, 2},
         {1, 1},
         "same",
         {0, 0, 0, 0},
         1,
         "[(1, 1), (1, 1)]"},
        {"3d valid",
         {1, 2, 4, 5, 4},
         {3, 2, 2, 3, 2},
         {1, 2, 1},
         {1, 1, 1},
         "valid",
         {0, 0, 0, 0, 0, 0},
         1,
         "[(0, 0), (0, 0), (0, 0)]"},
        {"3d custom, strided and dilated",
         {1, 2, 5, 6, 7},
         {3, 2, 2, 2, 3},
         {1, 2, 2},
         {2, 1, 2},
         "custom",
         {1, 0, 0, 1, 2, 2},
         1,
         "[(1, 0), (0, 1), (2, 2)]"},
        {"1d stride 3 dilated, uneven custom pad",
         {2, 3, 20},
         {2, 3, 4},
         {3},
         {2},
         "custom",
         {3, 1},
         1,
         "[(3, 1)]"},
        // Taps at both ends read nothing but padding for some outputs.
        {"1d padding wider than the kernel",
         {1, 2, 3},
         {2, 2, 3},
         {1},
         {1},
         "custom",
         {4, 4},
         1,
         "[(4, 4)]"},
        {"2d depthwise strided with padding",
         {1, 3, 7, 9},
         {3, 1, 3, 3},
         {2, 2},
         {1, 1},
         "same",
         {0, 0, 0, 0},
         3,
         "[(1, 1), (1, 1)]"},
        // Large enough (2304 unfolded rows x 2304 positions) that the unfolded input is built in
        // two tiles of the 16 MB budget, the second starting inside an output row.
        {"2d strided along rows, unfolded in tiles",
         {1, 256, 64, 72},
         {2, 256, 3, 3},
         {1, 2},
         {1, 1},
         "same",
         {0, 0, 0, 0},
         1,
         "[(1, 1), (0, 1)]"},
    };
    std::vector<OpCase> cases;
    for (const auto& c : table) {
        const Tensor x = randomTensor(random, DType::Float32, c.x);
        const Tensor w = randomTensor(random, DType::Float32, c.w);
        const Tensor b = randomTensor(random, DType::Float32, {c.w[0]});
        cases.push_back({c.label,
                         "conv",
                         {{"x", x},
                          {"weight", w},
                          {"bias", b},
                          {"strides", ints(c.strides)},
                          {"dilations", ints(c.dilations)},
                          {"pad_type", Tensor::stringScalar(c.padType)},
                          {"pad", ints(c.pad)},
                          {"groups", Tensor::scalar<std::int32_t>(c.groups)}},
                         python(fmt::format("out = conv(x, weight, bias, [{}], [{}], {}, {})",
                                            fmt::join(c.strides, ","), fmt::join(c.dilations, ","),
                                            c.pads, c.groups)),
                         1e-4,
                         1e-4});
    }
    cases.push_back({"fp16 activations",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {1, 2, 8})},
                      {"weight", randomTensor(random, DType::Float32, {3, 2, 3})}},
                     python("out = conv(x.astype(np.float32), weight, None, [1], [1], [(0, 0)], 1)"
                            ".astype(np.float16)"),
                     3e-3,
                     3e-3});
    // fp16 input is widened while it is unfolded: strided runs, and unit kernels (which take
    // the unfolding road for fp16 instead of multiplying the image in place).
    cases.push_back({"fp16 activations, 2d strided and grouped with padding and bias",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {1, 4, 7, 9})},
                      {"weight", randomTensor(random, DType::Float32, {4, 2, 3, 3})},
                      {"bias", randomTensor(random, DType::Float32, {4})},
                      {"strides", ints({2, 2})},
                      {"groups", Tensor::scalar<std::int32_t>(2)},
                      {"pad_type", Tensor::stringScalar("same")}},
                     python("out = conv(x.astype(np.float32), weight, bias, [2, 2], [1, 1], "
                            "[(1, 1), (1, 1)], 2).astype(np.float16)"),
                     3e-3,
                     3e-3});
    // Enough tiles of positions (over images and groups) for each thread to run whole tiles.
    cases.push_back({"fp16 activations, many tiles over a batch and groups",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {2, 128, 40, 40})},
                      {"weight", randomTensor(random, DType::Float32, {512, 64, 3, 3}, -0.1, 0.1)},
                      {"bias", randomTensor(random, DType::Float32, {512})},
                      {"groups", Tensor::scalar<std::int32_t>(2)},
                      {"pad_type", Tensor::stringScalar("same")}},
                     python("out = conv(x.astype(np.float32), weight, bias, [1, 1], [1, 1], "
                            "[(1, 1), (1, 1)], 2).astype(np.float16)"),
                     3e-3,
                     3e-3});
    // Depthwise fp16 convolutions run plane by plane on each thread; strided fp16 runs longer
    // than one widening block (a stride of 3 keeps 342 values of a block).
    cases.push_back({"fp16 activations, depthwise 1d with bias and padding",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {2, 6, 40})},
                      {"weight", randomTensor(random, DType::Float32, {6, 1, 7})},
                      {"bias", randomTensor(random, DType::Float32, {6})},
                      {"groups", Tensor::scalar<std::int32_t>(6)},
                      {"pad_type", Tensor::stringScalar("same")}},
                     python("out = conv(x.astype(np.float32), weight, bias, [1], [1], [(3, 3)], "
                            "6).astype(np.float16)"),
                     3e-3,
                     3e-3});
    // A line of 45 outputs from 31 taps without padding: 32 outputs at a time, then 8, then one
    // by one.
    cases.push_back({"fp16 activations, depthwise 1d with 31 taps and no padding",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {1, 4, 75})},
                      {"weight", randomTensor(random, DType::Float32, {4, 1, 31}, -0.2, 0.2)},
                      {"groups", Tensor::scalar<std::int32_t>(4)}},
                     python("out = conv(x.astype(np.float32), weight, None, [1], [1], [(0, 0)], "
                            "4).astype(np.float16)"),
                     3e-3,
                     3e-3});
    cases.push_back({"fp16 activations, depthwise 2d strided",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {1, 3, 9, 11})},
                      {"weight", randomTensor(random, DType::Float32, {3, 1, 3, 3})},
                      {"bias", randomTensor(random, DType::Float32, {3})},
                      {"strides", ints({2, 2})},
                      {"groups", Tensor::scalar<std::int32_t>(3)},
                      {"pad_type", Tensor::stringScalar("same")}},
                     python("out = conv(x.astype(np.float32), weight, bias, [2, 2], [1, 1], "
                            "[(1, 1), (1, 1)], 3).astype(np.float16)"),
                     3e-3,
                     3e-3});
    // Stride 2 widens sixteen values from each load, with a shorter last load: runs of 549 and
    // 550 values (a tap that starts inside the padding reads one fewer).
    cases.push_back({"fp16 activations, 1d stride 2 over long rows with padding",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {1, 2, 1100})},
                      {"weight", randomTensor(random, DType::Float32, {3, 2, 3})},
                      {"strides", ints({2})},
                      {"pad_type", Tensor::stringScalar("same")}},
                     python("out = conv(x.astype(np.float32), weight, None, [2], [1], [(0, 1)], 1)"
                            ".astype(np.float16)"),
                     3e-3,
                     3e-3});
    cases.push_back({"fp16 activations, 1d stride 3 over long rows",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {1, 2, 1100})},
                      {"weight", randomTensor(random, DType::Float32, {2, 2, 2})},
                      {"strides", ints({3})}},
                     python("out = conv(x.astype(np.float32), weight, None, [3], [1], [(0, 0)], 1)"
                            ".astype(np.float16)"),
                     3e-3,
                     3e-3});
    for (OpCase& c : convHalfWeightCases(random)) {
        cases.push_back(std::move(c));
    }
    cases.push_back({"fp16 activations, pointwise",
                     "conv",
                     {{"x", randomTensor(random, DType::Float16, {2, 4, 6})},
                      {"weight", randomTensor(random, DType::Float32, {3, 4, 1})}},
                     python("out = conv(x.astype(np.float32), weight, None, [1], [1], [(0, 0)], 1)"
                            ".astype(np.float16)"),
                     3e-3,
                     3e-3});
    expectMatchesNumpy(cases);
}

// The road of processors without AVX-512, on this one: the same products and roundings.
TEST(ConvolutionOps, HalfPrecisionWeightsMatchNumpyOnTheRoadOfProcessorsWithoutAvx512) {
    const ops::ScopedHalfWeightRoad road(ops::HalfWeightInstructions::None);
    std::mt19937 random(8);
    expectMatchesNumpy(convHalfWeightCases(random));
}

// The forms of the half-weight kernel this processor runs; each multiplies the panels.
std::vector<ops::HalfWeightInstructions> kernelFormsHere() {
    std::vector<ops::HalfWeightInstructions> forms;
    for (const auto form :
         {ops::HalfWeightInstructions::Avx2, ops::HalfWeightInstructions::Avx512}) {
        if (ops::processorRuns(form)) {
            forms.push_back(form);
        }
    }
    return forms;
}

const char* formName(ops::HalfWeightInstructions form) {
    return form == ops::HalfWeightInstructions::Avx2 ? "AVX2" : "AVX-512";
}

// `weight` [out, the rest] laid out as the half-weight kernel's panels, as the interpreter lays
// out a convolution's weight when a model loads, in a tensor of the same dtype and shape.
Tensor laidOutAsPanels(const Tensor& weight) {
    const std::int64_t out = weight.dim(0);
    const std::int64_t in = weight.count() / out;
    Tensor panels =
        Tensor::uninitialized(DType::Float16, {ops::halfWeightPanelsSize(out, in)}).value();
    ops::packHalfWeightPanels(
        weight.data<Float16>().data(), out, in, 0,
        (out + ops::kHalfWeightPanelColumns - 1) / ops::kHalfWeightPanelColumns,
        panels.mutableData<Float16>().data());
    return Tensor::view(DType::Float16, weight.shape(), panels.bytes(), panels.byteSize(),
                        std::make_shared<Tensor>(panels))
        .value();
}

// conv of `inputs` with `weight` laid out as panels, then as stored (`activation` folded in).
std::pair<Tensor, Tensor> convOverPanelsAndRows(
    std::map<std::string, OpValue, std::less<>> inputs, const Tensor& weight,
    FusedActivation activation = FusedActivation::none) {
    const auto run = [&](const Tensor& w, bool inPanels) {
        auto withWeight = inputs;
        withWeight["weight"] = w;
        OpCall call("conv", Opset::iOS18, std::move(withWeight));
        call.setFusedActivation(activation);
        call.setWeightInPanels(inPanels);
        auto out = OpRegistry::builtin().call(call);
        EXPECT_TRUE(out.ok()) << out.error().message;
        return out.ok() ? out->front() : Tensor();
    };
    return {run(laidOutAsPanels(weight), true), run(weight, false)};
}

// A pointwise convolution whose weight the interpreter laid out as the half-weight kernel's panels
// is the linear layer of its image's transpose: the same values bit for bit as that linear (x =
// Bᵀ, the row-major weight, the bias and activation), turned back. Tiles of frames partly filled,
// panels and depth blocks with tails, a batch, products shared out in bands; an inner dimension
// past the shared part reads the weight's rows back, and so does a float32 image, with the values
// of the row-major weight. On each form of the kernel the processor runs.
TEST(ConvolutionOps, PointwiseConvolutionsOverPanelsAreTheLinearsOfTheTransposedImage) {
    if (ops::halfWeightInstructions() == ops::HalfWeightInstructions::None) {
        GTEST_SKIP() << "the processor runs no form of the half-weight kernel";
    }
    struct Case {
        int batch, in, frames, out;
        FusedActivation activation;
    };
    const Case table[] = {
        {1, 1, 1, 1, FusedActivation::none},      {1, 17, 13, 33, FusedActivation::silu},
        {2, 64, 301, 70, FusedActivation::none},  {1, 512, 250, 1024, FusedActivation::none},
        {1, 515, 37, 100, FusedActivation::relu}, {1, 2100, 7, 40, FusedActivation::sigmoid},
    };
    std::mt19937 random(41);
    for (const ops::HalfWeightInstructions form : kernelFormsHere()) {
        SCOPED_TRACE(formName(form));
        const ops::ScopedHalfWeightRoad road(form);
        for (const Case& c : table) {
            SCOPED_TRACE(
                fmt::format("batch {} in {} frames {} out {}", c.batch, c.in, c.frames, c.out));
            const Tensor weight = randomTensor(random, DType::Float16, {c.out, c.in, 1}, -0.2, 0.2);
            const Tensor laidOut = laidOutAsPanels(weight);
            const Tensor x = randomTensor(random, DType::Float16, {c.batch, c.in, c.frames});
            const Tensor bias = randomTensor(random, DType::Float16, {c.out});
            OpCall conv("conv", Opset::iOS18, {{"x", x}, {"weight", laidOut}, {"bias", bias}});
            conv.setFusedActivation(c.activation);
            conv.setWeightInPanels(true);
            const auto got = OpRegistry::builtin().call(conv);
            ASSERT_TRUE(got.ok()) << got.error().message;
            const Tensor& out = got->front();
            ASSERT_EQ(out.shape(), (Shape{c.batch, c.out, c.frames}));
            const Tensor rows =
                callOp("reshape", {{"x", weight}, {"shape", ints({c.out, c.in})}})->front();
            for (int n = 0; n < c.batch; ++n) {
                const Tensor image = callOp("slice_by_size", {{"x", x},
                                                              {"begin", ints({n, 0, 0})},
                                                              {"size", ints({1, c.in, c.frames})}})
                                         ->front();
                const Tensor frames =
                    callOp("transpose", {{"x", image}, {"perm", ints({0, 2, 1})}})->front();
                OpCall linear("linear", Opset::iOS18,
                              {{"x", frames}, {"weight", rows}, {"bias", bias}});
                linear.setFusedActivation(c.activation);
                const Tensor product = OpRegistry::builtin().call(linear)->front();
                const Tensor expected =
                    callOp("transpose", {{"x", product}, {"perm", ints({0, 2, 1})}})->front();
                const std::size_t bytes = expected.byteSize();
                EXPECT_EQ(std::memcmp(out.bytes() + static_cast<std::size_t>(n) * bytes,
                                      expected.bytes(), bytes),
                          0)
                    << "image " << n;
            }
        }
    }
    // A float32 image, which no road multiplies over panels: the rows read back, the values of
    // the row-major weight.
    const Tensor weight = randomTensor(random, DType::Float16, {40, 24, 1}, -0.2, 0.2);
    const Tensor x = randomTensor(random, DType::Float32, {1, 24, 31});
    const auto [fromPanels, fromRows] = convOverPanelsAndRows({{"x", x}}, weight);
    EXPECT_EQ(fromPanels.toFloatVector(), fromRows.toFloatVector());
}

// Convolutions of one group over an fp16 image unfold it, and with the weight laid out as panels
// the kernel multiplies the unfolded positions' tiles with them: the values of the row-major
// weight's road to fp16 rounding (the sums go in another order). Strides, padding, a tile of
// positions partly filled, several parts of the unfolded rows, a batch, a 1-D kernel and a
// one-tap kernel with a stride. On each form of the kernel the processor runs.
TEST(ConvolutionOps, UnfoldedConvolutionsOverPanelsGiveTheRowMajorWeightsValues) {
    if (ops::halfWeightInstructions() == ops::HalfWeightInstructions::None) {
        GTEST_SKIP() << "the processor runs no form of the half-weight kernel";
    }
    struct Case {
        const char* name;
        Shape x, weight;
        std::vector<int> strides;
        const char* padType;
    };
    const Case table[] = {
        {"subsampling 3x3 stride 2", {1, 64, 50, 20}, {48, 64, 3, 3}, {2, 2}, "same"},
        {"3x3 valid, a batch", {2, 5, 9, 7}, {33, 5, 3, 3}, {1, 1}, "valid"},
        {"1-D taps over frames", {1, 40, 77}, {70, 40, 5}, {1}, "same"},
        {"one tap, stride 2", {1, 24, 31}, {40, 24, 1}, {2}, "valid"},
    };
    std::mt19937 random(43);
    for (const ops::HalfWeightInstructions form : kernelFormsHere()) {
        SCOPED_TRACE(formName(form));
        const ops::ScopedHalfWeightRoad road(form);
        for (const Case& c : table) {
            SCOPED_TRACE(c.name);
            const Tensor weight = randomTensor(random, DType::Float16, c.weight, -0.2, 0.2);
            const Tensor x = randomTensor(random, DType::Float16, c.x);
            const Tensor bias = randomTensor(random, DType::Float16, {c.weight[0]});
            const auto [fromPanels, fromRows] =
                convOverPanelsAndRows({{"x", x},
                                       {"bias", bias},
                                       {"strides", ints(c.strides)},
                                       {"pad_type", Tensor::stringScalar(c.padType)}},
                                      weight, FusedActivation::silu);
            std::int64_t where = -1;
            EXPECT_EQ(testing::worstMismatch(fromPanels, fromRows, 4e-3, 4e-3, &where), 0.0)
                << "first at " << where;
        }
    }
}

TEST(ConvolutionOps, ConvOutputSizeFollowsTheWorkedExample) {
    const auto out =
        callOp("conv", {{"x", Tensor::zeros(DType::Float32, {1, 3, 224, 224}).value()},
                        {"weight", Tensor::zeros(DType::Float32, {64, 3, 7, 7}).value()},
                        {"strides", ints({2, 2})},
                        {"pad_type", Tensor::stringScalar("same")}});
    ASSERT_TRUE(out.ok()) << out.error().message;
    EXPECT_EQ(out->at(0).shape(), (Shape{1, 64, 112, 112}));
}

TEST(ConvolutionOps, ConvTransposeMatchesTheScatterDefinition) {
    std::mt19937 random(21);
    struct Case {
        const char* label;
        Shape x, w;
        std::vector<std::int32_t> strides, dilations;
        const char* padType;
        std::vector<std::int32_t> pad;
        std::int32_t groups;
        const char* before;
        const char* size;
    };
    const Case table[] = {
        {"1d valid stride 2", {2, 3, 5}, {3, 4, 3}, {2}, {1}, "valid", {0, 0}, 1, "[0]", "[11]"},
        {"1d custom dilated", {1, 2, 6}, {2, 3, 3}, {1}, {2}, "custom", {1, 2}, 1, "[1]", "[7]"},
        {"1d same", {1, 2, 4}, {2, 2, 4}, {2}, {1}, "same", {0, 0}, 1, "[1]", "[8]"},
        {"2d grouped",
         {1, 4, 3, 4},
         {4, 2, 2, 3},
         {2, 1},
         {1, 1},
         "valid",
         {0, 0, 0, 0},
         2,
         "[0, 0]",
         "[6, 6]"},
        {"3d custom, strided and dilated",
         {1, 2, 3, 2, 3},
         {2, 2, 2, 2, 2},
         {2, 1, 2},
         {1, 2, 1},
         "custom",
         {1, 0, 0, 1, 1, 1},
         1,
         "[1, 0, 1]",
         "[5, 3, 4]"},
        // Enough columns (720 rows x 6000 input positions) that they are computed in two tiles
        // of the 16 MB budget, the second starting inside a row.
        {"2d strided along rows, in tiles",
         {1, 2, 60, 100},
         {2, 80, 3, 3},
         {1, 2},
         {1, 1},
         "valid",
         {0, 0, 0, 0},
         1,
         "[0, 0]",
         "[62, 201]"},
    };
    std::vector<OpCase> cases;
    for (const auto& c : table) {
        cases.push_back({c.label,
                         "conv_transpose",
                         {{"x", randomTensor(random, DType::Float32, c.x)},
                          {"weight", randomTensor(random, DType::Float32, c.w)},
                          {"bias", randomTensor(random, DType::Float32, {c.w[1] * c.groups})},
                          {"strides", ints(c.strides)},
                          {"dilations", ints(c.dilations)},
                          {"pad_type", Tensor::stringScalar(c.padType)},
                          {"pad", ints(c.pad)},
                          {"groups", Tensor::scalar<std::int32_t>(c.groups)}},
                         python(fmt::format("out = convt(x, weight, bias, [{}], [{}], {}, {}, {})",
                                            fmt::join(c.strides, ","), fmt::join(c.dilations, ","),
                                            c.before, c.size, c.groups)),
                         1e-4,
                         1e-4});
    }
    // An explicit output shape longer than the natural size keeps zeros (plus bias) at the end.
    cases.push_back({"output_shape",
                     "conv_transpose",
                     {{"x", randomTensor(random, DType::Float32, {1, 2, 4})},
                      {"weight", randomTensor(random, DType::Float32, {2, 3, 3})},
                      {"strides", ints({2})},
                      {"output_shape", ints({1, 3, 10})}},
                     python("out = convt(x, weight, None, [2], [1], [0], [10], 1)"),
                     1e-4,
                     1e-4});
    expectMatchesNumpy(cases);
}

TEST(ConvolutionOps, PoolingMatchesNumpyWithPaddingCeilModeAndDivisors) {
    std::mt19937 random(22);
    const Tensor x1 = randomTensor(random, DType::Float32, {2, 3, 11});
    const Tensor x2 = randomTensor(random, DType::Float32, {1, 2, 7, 8});
    auto pool = [&](const char* label, const char* op, const Tensor& x,
                    std::vector<std::int32_t> kernel, std::vector<std::int32_t> strides,
                    const char* padType, std::vector<std::int32_t> pad, bool ceil, bool exclude,
                    std::string body) {
        return OpCase{label,
                      op,
                      {{"x", x},
                       {"kernel_sizes", ints(kernel)},
                       {"strides", ints(strides)},
                       {"pad_type", Tensor::stringScalar(padType)},
                       {"pad", ints(pad)},
                       {"ceil_mode", Tensor::scalar(ceil)},
                       {"exclude_padding_from_average", Tensor::scalar(exclude)}},
                      python(body),
                      1e-5,
                      1e-5};
    };
    std::vector<OpCase> cases = {
        pool("max 1d valid", "max_pool", x1, {3}, {2}, "valid", {0, 0}, false, false,
             "out = pool(x, 'max', [3], [2], [(0, 0)], [5])"),
        pool("max 1d same", "max_pool", x1, {4}, {3}, "same", {0, 0}, false, false,
             "out = pool(x, 'max', [4], [3], [(1, 1)], [4])"),
        pool("avg 1d custom counting padding", "avg_pool", x1, {3}, {2}, "custom", {1, 1}, false,
             false, "out = pool(x, 'avg', [3], [2], [(1, 1)], [6])"),
        pool("avg 1d custom excluding padding", "avg_pool", x1, {3}, {2}, "custom", {1, 1}, false,
             true, "out = pool(x, 'avg', [3], [2], [(1, 1)], [6], 'valid')"),
        pool("avg 2d same_lower", "avg_pool", x2, {2, 3}, {2, 2}, "same_lower", {0, 0, 0, 0}, false,
             true, "out = pool(x, 'avg', [2, 3], [2, 2], [(1, 0), (1, 0)], [4, 4], 'valid')"),
        pool("l2 2d valid", "l2_pool", x2, {3, 3}, {2, 3}, "valid", {0, 0, 0, 0}, false, false,
             "out = pool(x, 'l2', [3, 3], [2, 3], [(0, 0), (0, 0)], [3, 2])"),
        // Ceil mode adds a last window that runs past the end (28 windows instead of 27).
        pool("max 1d ceil mode", "max_pool", x2.reshaped({1, 2, 56}).value(), {3}, {2}, "valid",
             {0, 0}, true, false, "out = pool(x, 'max', [3], [2], [(0, 1)], [28])"),
    };
    expectMatchesNumpy(cases);
}

TEST(ConvolutionOps, InvalidGeometryIsAnErrorNotACrash) {
    const Tensor x = Tensor::zeros(DType::Float32, {1, 4, 5}).value();
    struct Bad {
        const char* label;
        std::map<std::string, OpValue, std::less<>> inputs;
    };
    const Bad cases[] = {
        {"groups do not divide",
         {{"x", x},
          {"weight", Tensor::zeros(DType::Float32, {3, 2, 3}).value()},
          {"groups", Tensor::scalar<std::int32_t>(3)}}},
        {"kernel larger than input",
         {{"x", x}, {"weight", Tensor::zeros(DType::Float32, {2, 4, 9}).value()}}},
        {"zero stride",
         {{"x", x},
          {"weight", Tensor::zeros(DType::Float32, {2, 4, 3}).value()},
          {"strides", ints({0})}}},
        {"pad of wrong length",
         {{"x", x},
          {"weight", Tensor::zeros(DType::Float32, {2, 4, 3}).value()},
          {"pad_type", Tensor::stringScalar("custom")},
          {"pad", ints({1})}}},
        {"unknown pad type",
         {{"x", x},
          {"weight", Tensor::zeros(DType::Float32, {2, 4, 3}).value()},
          {"pad_type", Tensor::stringScalar("full")}}},
    };
    for (const auto& bad : cases) {
        const auto out = callOp("conv", bad.inputs);
        ASSERT_FALSE(out.ok()) << bad.label;
        EXPECT_EQ(out.error().code, kInvalidInputError) << bad.label;
    }
    // same_lower arrived with the iOS16 opset.
    const auto early = callOp(
        "max_pool",
        {{"x", x}, {"kernel_sizes", ints({2})}, {"pad_type", Tensor::stringScalar("same_lower")}},
        Opset::iOS15);
    EXPECT_FALSE(early.ok());
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
