// GEMM-bound runtime ops against plain OpenBLAS sgemm on the same shapes: linear and matmul at
// encoder sizes (a 512-wide conformer over 10 s of audio at 40 ms frames, 8 attention heads),
// and conv as pointwise 1-D and strided 2-D subsampling. Each op benchmark has a BM_Sgemm twin
// with the equal M, N, K; the ratio sgemm time / op time is the op's efficiency (goal >= 0.7).
//
// The half-precision weight products alone (ops/gemm.h: what a linear layer or a unit-kernel
// convolution with an fp16 weight runs, widening the weight as it packs it) on the encoder's
// shapes, beside cblas_sgemm on the same shapes with a float32 weight: BM_HalfWeight* and
// BM_SgemmWeight* with equal arguments {rows, outFeatures, in}. Both run on the runtime's thread
// budget (the process's cores), so with `taskset -c 11` the pair compares the kernels on one
// core and GFLOPS of the two reads as the kernel's share of OpenBLAS's.

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <chrono>
#include <optional>
#include <random>

#include "platform/ml/float16.h"
#include "platform/ml/runtime/op_registry.h"
#include "platform/ml/runtime/ops/data_movement.h"
#include "platform/ml/runtime/ops/kernels/gemm.h"
#include "platform/ml/runtime/parallel.h"

namespace {

using korvane::platform::ml::runtime::DType;
using korvane::platform::ml::runtime::FusedActivation;
using korvane::platform::ml::runtime::OpCall;
using korvane::platform::ml::runtime::OpRegistry;
using korvane::platform::ml::runtime::Opset;
using korvane::platform::ml::runtime::OpValue;
using korvane::platform::ml::runtime::Shape;
using korvane::platform::ml::runtime::Tensor;

Tensor randomTensor(Shape shape) {
    auto tensor = Tensor::zeros(DType::Float32, std::move(shape)).value();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    for (auto& value : tensor.mutableData<float>()) {
        value = uniform(random);
    }
    return tensor;
}

Tensor ints(std::vector<std::int32_t> values) {
    return Tensor::fromValues<std::int32_t>({static_cast<std::int64_t>(values.size())}, values)
        .value();
}

// Runs the call callOf() gives in every iteration: the same one, or a fresh one for an op that
// takes its input.
template <class CallOf>
void runCalls(benchmark::State& state, CallOf callOf, double flops) {
    const auto& registry = OpRegistry::builtin();
    for (auto _ : state) {
        auto out = registry.call(callOf());
        if (!out) {
            state.SkipWithError(out.error().message.c_str());
            break;
        }
        benchmark::DoNotOptimize(out->front().bytes());
    }
    state.counters["GFLOPS"] = benchmark::Counter(
        flops * static_cast<double>(state.iterations()) / 1e9, benchmark::Counter::kIsRate);
}

void runCall(benchmark::State& state, const OpCall& call, double flops) {
    runCalls(
        state, [&]() -> const OpCall& { return call; }, flops);
}

void runOp(benchmark::State& state, const char* op,
           std::map<std::string, OpValue, std::less<>> inputs, double flops) {
    runCall(state, OpCall(op, Opset::iOS18, std::move(inputs)), flops);
}

// C[m,n] = A[m,k] · B[k,n] (B transposed in memory when `transB`), `batches` times, with OpenBLAS
// on its own threads, as many as the runtime's pool has (the runtime keeps OpenBLAS on one thread
// and shares products out over its pool instead).
void runSgemm(benchmark::State& state, int m, int n, int k, bool transB, int batches = 1) {
    openblas_set_num_threads(korvane::platform::ml::runtime::parallelThreadCount());
    struct Restore {
        ~Restore() { openblas_set_num_threads(1); }
    } restore;
    const Tensor a = randomTensor({batches, m, k});
    const Tensor b = randomTensor({batches, k, n});
    std::vector<float> c(static_cast<std::size_t>(batches) * m * n);
    for (auto _ : state) {
        for (int i = 0; i < batches; ++i) {
            cblas_sgemm(CblasRowMajor, CblasNoTrans, transB ? CblasTrans : CblasNoTrans, m, n, k,
                        1.0f, a.data<float>().data() + static_cast<std::size_t>(i) * m * k, k,
                        b.data<float>().data() + static_cast<std::size_t>(i) * k * n,
                        transB ? k : n, 0.0f, c.data() + static_cast<std::size_t>(i) * m * n, n);
        }
        benchmark::DoNotOptimize(c.data());
    }
    state.counters["GFLOPS"] = benchmark::Counter(
        2.0 * m * n * k * batches * static_cast<double>(state.iterations()) / 1e9,
        benchmark::Counter::kIsRate);
}

// Feed-forward of a 512-wide block over 250 frames: [250, 512] x [2048, 512]^T.
void BM_Linear(benchmark::State& state) {
    runOp(state, "linear",
          {{"x", randomTensor({1, 250, 512})},
           {"weight", randomTensor({2048, 512})},
           {"bias", randomTensor({2048})}},
          2.0 * 250 * 2048 * 512);
}
void BM_SgemmLinear(benchmark::State& state) {
    runSgemm(state, 250, 2048, 512, true);
}

// Attention scores: 8 heads of [250, 64] x [64, 250].
void BM_Matmul(benchmark::State& state) {
    runOp(state, "matmul",
          {{"x", randomTensor({1, 8, 250, 64})}, {"y", randomTensor({1, 8, 64, 250})}},
          2.0 * 8 * 250 * 250 * 64);
}
void BM_SgemmMatmul(benchmark::State& state) {
    runSgemm(state, 250, 250, 64, false, 8);
}

// The same heads in half precision, as a converted encoder's attention runs them: the scores
// (x · yᵀ) and the context (weights · values) of 8 heads of 250 frames by 64, both the FLOP count
// of BM_SgemmMatmul.
void BM_MatmulHalfScores(benchmark::State& state) {
    runOp(state, "matmul",
          {{"x", randomTensor({1, 8, 250, 64}).castTo(DType::Float16).value()},
           {"y", randomTensor({1, 8, 250, 64}).castTo(DType::Float16).value()},
           {"transpose_y", Tensor::scalar(true)}},
          2.0 * 8 * 250 * 250 * 64);
}
void BM_MatmulHalfContext(benchmark::State& state) {
    runOp(state, "matmul",
          {{"x", randomTensor({1, 8, 250, 250}).castTo(DType::Float16).value()},
           {"y", randomTensor({1, 8, 250, 64}).castTo(DType::Float16).value()}},
          2.0 * 8 * 250 * 250 * 64);
}

// Pointwise 1-D convolution (the conformer conv module's first projection): 512 -> 1024 over 250.
void BM_ConvPointwise(benchmark::State& state) {
    runOp(state, "conv",
          {{"x", randomTensor({1, 512, 250})}, {"weight", randomTensor({1024, 512, 1})}},
          2.0 * 1024 * 250 * 512);
}
void BM_SgemmConvPointwise(benchmark::State& state) {
    runSgemm(state, 1024, 250, 512, false);
}

// Lays an fp16 weight [out, the rest] (out a multiple of the kernel's panels) out in place as the
// half-weight kernel's panels, as the interpreter does when a model loads.
void layOutAsPanels(Tensor& weight) {
    namespace ops = korvane::platform::ml::runtime::ops;
    using korvane::platform::ml::Float16;
    const std::int64_t out = weight.dim(0);
    const std::int64_t in = weight.count() / out;
    std::vector<Float16> laidOut(static_cast<std::size_t>(ops::halfWeightPanelsSize(out, in)));
    ops::packHalfWeightPanels(weight.data<Float16>().data(), out, in, 0,
                              out / ops::kHalfWeightPanelColumns, laidOut.data());
    std::copy(laidOut.begin(), laidOut.end(), weight.mutableData<Float16>().begin());
}

// A converted conformer's pointwise convolutions in half precision (512 channels over 250 frames
// to range(0) channels), the weight row-major (range(1) 0) or laid out as the half-weight
// kernel's panels, as the interpreter lays it out where the processor runs the kernel (1).
void BM_ConvPointwiseHalf(benchmark::State& state) {
    namespace ops = korvane::platform::ml::runtime::ops;
    const std::int64_t out = state.range(0), in = 512, frames = 250;
    const bool panels = state.range(1) != 0;
    if (panels && ops::halfWeightInstructions() == ops::HalfWeightInstructions::None) {
        state.SkipWithError("the processor runs no form of the half-weight kernel");
        return;
    }
    Tensor weight = randomTensor({out, in, 1}).castTo(DType::Float16).value();
    if (panels) {
        layOutAsPanels(weight);
    }
    OpCall call("conv", Opset::iOS18,
                {{"x", randomTensor({1, in, frames}).castTo(DType::Float16).value()},
                 {"weight", weight},
                 {"bias", randomTensor({out}).castTo(DType::Float16).value()}});
    call.setWeightInPanels(panels);
    runCall(state, call, 2.0 * static_cast<double>(out * frames * in));
}

// Strided 2-D subsampling: 256 channels, 3x3, stride 2, over a 500 x 40 map -> 250 x 20.
void BM_Conv2d(benchmark::State& state) {
    runOp(state, "conv",
          {{"x", randomTensor({1, 256, 500, 40})},
           {"weight", randomTensor({256, 256, 3, 3})},
           {"strides", ints({2, 2})},
           {"pad_type", Tensor::stringScalar("same")}},
          2.0 * 256 * 250 * 20 * 256 * 9);
}
void BM_SgemmConv2d(benchmark::State& state) {
    runSgemm(state, 256, 250 * 20, 256 * 9, false);
}

// The same subsampling in half precision, as converted models run it (fp16 input and weight),
// the weight row-major (range(0) 0) or laid out as the half-weight kernel's panels (1).
void BM_Conv2dHalf(benchmark::State& state) {
    namespace ops = korvane::platform::ml::runtime::ops;
    const bool panels = state.range(0) != 0;
    if (panels && ops::halfWeightInstructions() == ops::HalfWeightInstructions::None) {
        state.SkipWithError("the processor runs no form of the half-weight kernel");
        return;
    }
    Tensor weight = randomTensor({256, 256, 3, 3}).castTo(DType::Float16).value();
    if (panels) {
        layOutAsPanels(weight);
    }
    OpCall call("conv", Opset::iOS18,
                {{"x", randomTensor({1, 256, 500, 40}).castTo(DType::Float16).value()},
                 {"weight", weight},
                 {"strides", ints({2, 2})},
                 {"pad_type", Tensor::stringScalar("same")}});
    call.setWeightInPanels(panels);
    runCall(state, call, 2.0 * 256 * 250 * 20 * 256 * 9);
}

// The encoder's first subsampling convolution in half precision: one mel channel to 256, 3x3,
// stride 2, over 1000 frames x 80 bins -> 500 x 40, with its bias and the ReLU folded in. The
// inner dimension is 9, so the time goes to moving the 10 MB output, not to the products.
void BM_Conv2dHalfFirst(benchmark::State& state) {
    const OpCall call("conv", Opset::iOS18,
                      {{"x", randomTensor({1, 1, 1000, 80}).castTo(DType::Float16).value()},
                       {"weight", randomTensor({256, 1, 3, 3}).castTo(DType::Float16).value()},
                       {"bias", randomTensor({256}).castTo(DType::Float16).value()},
                       {"strides", ints({2, 2})},
                       {"pad_type", Tensor::stringScalar("same")}});
    OpCall fused = call;
    fused.setFusedActivation(FusedActivation::relu);
    const auto& registry = OpRegistry::builtin();
    for (auto _ : state) {
        auto out = registry.call(fused);
        if (!out) {
            state.SkipWithError(out.error().message.c_str());
            break;
        }
        benchmark::DoNotOptimize(out->front().bytes());
    }
    state.counters["GFLOPS"] =
        benchmark::Counter(2.0 * 256 * 500 * 40 * 9 * static_cast<double>(state.iterations()) / 1e9,
                           benchmark::Counter::kIsRate);
}

// The encoder's half-precision swaps of time and channels, {frames, channels}: [1, frames,
// channels] to [1, channels, frames] and back, on the tiled road (second argument 0) or held to the
// value-by-value road (1). GFLOPS counts values moved.
void BM_TransposeHalf(benchmark::State& state) {
    const std::int64_t frames = state.range(0);
    const std::int64_t channels = state.range(1);
    std::optional<korvane::platform::ml::runtime::ops::ScopedPlainTransposeRoad> plain;
    if (state.range(2) != 0) {
        plain.emplace();
    }
    runOp(state, "transpose",
          {{"x", randomTensor({1, frames, channels}).castTo(DType::Float16).value()},
           {"perm", ints({0, 2, 1})}},
          static_cast<double>(frames * channels));
}

// Attention's softmax over [1, 8, 250, 250] half-precision scores in [-8, 8], as the encoder's
// (range(0) 0), or with the last 100 positions of every row masked by -10000, as a padding mask
// leaves them (1). GFLOPS counts values.
void BM_SoftmaxHalf(benchmark::State& state) {
    Tensor scores = randomTensor({1, 8, 250, 250});
    auto values = scores.mutableData<float>();
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = state.range(0) != 0 && i % 250 >= 150 ? -10000.0f : 8.0f * values[i];
    }
    const Tensor x = scores.castTo(DType::Float16).value();
    // A call per run: the op takes its input (the copy shares x's storage, which it keeps).
    runCalls(
        state,
        [&] {
            return OpCall("softmax", Opset::iOS18,
                          {{"x", x}, {"axis", Tensor::scalar<std::int32_t>(-1)}});
        },
        static_cast<double>(values.size()));
}

std::vector<korvane::platform::ml::Float16> randomHalves(std::int64_t count) {
    std::vector<korvane::platform::ml::Float16> values(static_cast<std::size_t>(count));
    std::mt19937 random(11);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    for (auto& value : values) {
        value = korvane::platform::ml::Float16::fromFloat(uniform(random));
    }
    return values;
}

// The encoder's weight products: {rows, outFeatures, in}.
void encoderWeightShapes(benchmark::internal::Benchmark* benchmark) {
    benchmark
        ->Args({250, 2048, 512})  // feed-forward in
        ->Args({250, 512, 2048})  // feed-forward out
        ->Args({250, 512, 512})   // attention projections
        ->Args({250, 512, 5120})  // the projection after subsampling
        ->Args({1000, 512, 512})  // a 40 s window's projections
        ->Args({37, 300, 200});   // odd sizes, tails of every block
}

void setWeightCounters(benchmark::State& state) {
    state.counters["GFLOPS"] = benchmark::Counter(
        2.0 * static_cast<double>(state.range(0) * state.range(1) * state.range(2)) *
            static_cast<double>(state.iterations()) / 1e9,
        benchmark::Counter::kIsRate);
}

// C[rows, out] = A[rows, in] · Wᵀ with W in fp16: the linear layers' product.
void BM_HalfWeight(benchmark::State& state) {
    const std::int64_t rows = state.range(0), out = state.range(1), in = state.range(2);
    const Tensor a = randomTensor({rows, in});
    const auto w = randomHalves(out * in);
    std::vector<float> c(static_cast<std::size_t>(rows * out));
    for (auto _ : state) {
        korvane::platform::ml::runtime::ops::gemmHalfWeight(a.data<float>().data(), w.data(), 0.0f,
                                                            c.data(), rows, out, in);
        benchmark::DoNotOptimize(c.data());
    }
    setWeightCounters(state);
}

// The product with a weight laid out as panels on one road of the kernel (range(3): 1 AVX2, 2
// AVX-512), on the calling thread alone: A packed once as the road packs it, then its tiles
// against every panel. The AVX2 road is what processors without AVX-512 run; on one with it, the
// pair shows the two roads side by side.
void BM_HalfWeightPanelsOnARoad(benchmark::State& state) {
    namespace ops = korvane::platform::ml::runtime::ops;
    const std::int64_t rows = state.range(0), out = state.range(1), in = state.range(2);
    const auto road = state.range(3) == 1 ? ops::HalfWeightInstructions::Avx2
                                          : ops::HalfWeightInstructions::Avx512;
    if (!ops::processorRuns(road)) {
        state.SkipWithError("the processor does not run this road");
        return;
    }
    const Tensor a = randomTensor({rows, in});
    const auto w = randomHalves(out * in);
    std::vector<korvane::platform::ml::Float16> panels(
        static_cast<std::size_t>(ops::halfWeightPanelsSize(out, in)));
    ops::packHalfWeightPanels(
        w.data(), out, in, 0,
        (out + ops::kHalfWeightPanelColumns - 1) / ops::kHalfWeightPanelColumns, panels.data());
    std::vector<float> packed(static_cast<std::size_t>(ops::packedRowsSize(road, rows, in)));
    std::vector<float> c(static_cast<std::size_t>(rows * out));
    for (auto _ : state) {
        ops::packRowTiles(road, a.data<float>().data(), in, rows, in, 0,
                          ops::packedRowTiles(road, rows), packed.data());
        ops::multiplyPackedHalfWeightPanels(road, packed.data(), rows, in, panels.data(), out, in,
                                            0, 0, out, 0.0f, c.data(), out);
        benchmark::DoNotOptimize(c.data());
    }
    setWeightCounters(state);
}

// The same with A in fp16 too, as a converted model's activations are.
void BM_HalfWeightHalfInput(benchmark::State& state) {
    const std::int64_t rows = state.range(0), out = state.range(1), in = state.range(2);
    const auto a = randomHalves(rows * in);
    const auto w = randomHalves(out * in);
    std::vector<float> c(static_cast<std::size_t>(rows * out));
    for (auto _ : state) {
        korvane::platform::ml::runtime::ops::gemmHalfWeight(a.data(), w.data(), 0.0f, c.data(),
                                                            rows, out, in);
        benchmark::DoNotOptimize(c.data());
    }
    setWeightCounters(state);
}

// The same products with the weight read from memory, as in an encoder pass, whose 200 MB of
// weights outgrow the caches: each iteration multiplies the next of as many copies of W as make
// 96 MB (the processor's last-level cache is at most 32 MB here).
void BM_HalfWeightColdWeights(benchmark::State& state) {
    const std::int64_t rows = state.range(0), out = state.range(1), in = state.range(2);
    const auto a = randomHalves(rows * in);
    const std::int64_t copies =
        std::max<std::int64_t>(2, (std::int64_t{96} << 20) / (2 * out * in));
    const auto w = randomHalves(out * in * copies);
    std::vector<float> c(static_cast<std::size_t>(rows * out));
    std::int64_t next = 0;
    for (auto _ : state) {
        korvane::platform::ml::runtime::ops::gemmHalfWeight(a.data(), w.data() + next * out * in,
                                                            0.0f, c.data(), rows, out, in);
        next = (next + 1) % copies;
        benchmark::DoNotOptimize(c.data());
    }
    setWeightCounters(state);
}

// The cold products with each copy of W laid out as the half-weight kernel's panels, as the
// interpreter lays out a model's linear weights when it loads (where the processor runs the
// kernel).
void BM_HalfWeightColdPanels(benchmark::State& state) {
    namespace ops = korvane::platform::ml::runtime::ops;
    if (ops::halfWeightInstructions() == ops::HalfWeightInstructions::None) {
        state.SkipWithError("the processor runs no form of the half-weight kernel");
        return;
    }
    const std::int64_t rows = state.range(0), out = state.range(1), in = state.range(2);
    const auto a = randomHalves(rows * in);
    const std::int64_t copies =
        std::max<std::int64_t>(2, (std::int64_t{96} << 20) / (2 * out * in));
    const auto w = randomHalves(out * in);
    const std::int64_t size = ops::halfWeightPanelsSize(out, in);
    std::vector<korvane::platform::ml::Float16> panels(static_cast<std::size_t>(size * copies));
    for (std::int64_t copy = 0; copy < copies; ++copy)
        ops::packHalfWeightPanels(w.data(), out, in, 0, size / in / ops::kHalfWeightPanelColumns,
                                  panels.data() + copy * size);
    std::vector<float> c(static_cast<std::size_t>(rows * out));
    std::int64_t next = 0;
    for (auto _ : state) {
        ops::gemmHalfWeight(a.data(), ops::HalfWeight::panels(panels.data() + next * size), 0.0f,
                            c.data(), rows, out, in);
        next = (next + 1) % copies;
        benchmark::DoNotOptimize(c.data());
    }
    setWeightCounters(state);
}

// C[out, columns] = W · B with W in fp16: the unit-kernel convolutions' product (columns = rows).
void BM_HalfWeightLeft(benchmark::State& state) {
    const std::int64_t columns = state.range(0), out = state.range(1), in = state.range(2);
    const Tensor b = randomTensor({in, columns});
    const auto w = randomHalves(out * in);
    std::vector<float> c(static_cast<std::size_t>(columns * out));
    for (auto _ : state) {
        korvane::platform::ml::runtime::ops::gemmHalfWeightLeft(w.data(), b.data<float>().data(),
                                                                c.data(), out, in, columns);
        benchmark::DoNotOptimize(c.data());
    }
    setWeightCounters(state);
}

// One feed-forward module of the encoder as a converted model runs it, op after op through the
// registry, all in fp16: the layer norm of the residual stream, the 512 -> 2048 linear with its
// bias and SiLU (folded into it, as the interpreter does), the 2048 -> 512 linear with its bias,
// the halving and the residual sum. Arguments {sequence, cold}: with `sequence` 0 the two linears
// alone, each call on the same input; with `cold` 1 every call takes the next of as many copies
// of both weights as make 96 MB, as a pass over the encoder's 200 MB of weights meets them (the
// last-level cache is at most 32 MB here). LinearGFLOPS counts the two products over the time
// of the two linear calls only, so the four cases show what the ops around them and cold
// weights cost the products.
void BM_FeedForwardModule(benchmark::State& state) {
    constexpr std::int64_t kFrames = 250, kModel = 512, kInner = 2048;
    const bool sequence = state.range(0) != 0;
    const bool cold = state.range(1) != 0;
    const auto half = [](Tensor tensor) { return tensor.castTo(DType::Float16).value(); };
    const std::int64_t copies = cold ? (std::int64_t{96} << 20) / (2 * 2 * kModel * kInner) : 1;
    std::vector<Tensor> up, down;
    for (std::int64_t i = 0; i < copies; ++i) {
        up.push_back(half(randomTensor({kInner, kModel})));
        down.push_back(half(randomTensor({kModel, kInner})));
    }
    const Tensor upBias = half(randomTensor({kInner}));
    const Tensor downBias = half(randomTensor({kModel}));
    const Tensor gamma = half(randomTensor({kModel}));
    const Tensor beta = half(randomTensor({kModel}));
    const Tensor residual = half(randomTensor({1, kFrames, kModel}));
    const Tensor halfScale = half(Tensor::scalar(0.5f));
    const auto& registry = OpRegistry::builtin();
    const auto run = [&](const char* op, std::map<std::string, OpValue, std::less<>> inputs,
                         FusedActivation activation = FusedActivation::none) {
        OpCall call(op, Opset::iOS18, std::move(inputs));
        call.setFusedActivation(activation);
        auto out = registry.call(call);
        return out ? std::optional<Tensor>(std::move(out->front())) : std::nullopt;
    };
    const auto normalized = [&] {
        return run("layer_norm", {{"x", residual},
                                  {"axes", ints({-1})},
                                  {"gamma", gamma},
                                  {"beta", beta},
                                  {"epsilon", Tensor::scalar(1e-5f)}});
    };
    const std::optional<Tensor> fixedInput = normalized();
    double linearSeconds = 0.0;
    std::int64_t next = 0;
    for (auto _ : state) {
        const std::optional<Tensor> x = sequence ? normalized() : fixedInput;
        const auto start = std::chrono::steady_clock::now();
        const std::optional<Tensor> inner =
            x ? run("linear", {{"x", *x}, {"weight", up[next]}, {"bias", upBias}},
                    FusedActivation::silu)
              : std::nullopt;
        std::optional<Tensor> projected =
            inner ? run("linear", {{"x", *inner}, {"weight", down[next]}, {"bias", downBias}})
                  : std::nullopt;
        linearSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!projected) {
            state.SkipWithError("an op of the module failed");
            break;
        }
        benchmark::DoNotOptimize(projected->bytes());
        if (sequence) {
            // The product dies at the halving, which may write into it, as in the model.
            const auto halved = run("mul", {{"x", *std::move(projected)}, {"y", halfScale}});
            const auto sum = halved ? run("add", {{"x", residual}, {"y", *halved}}) : std::nullopt;
            if (!sum) {
                state.SkipWithError("an op of the module failed");
                break;
            }
            benchmark::DoNotOptimize(sum->bytes());
        }
        next = (next + 1) % copies;
    }
    const double flops = 2.0 * 2.0 * kFrames * kModel * kInner;
    state.counters["GFLOPS"] = benchmark::Counter(
        flops * static_cast<double>(state.iterations()) / 1e9, benchmark::Counter::kIsRate);
    state.counters["LinearGFLOPS"] =
        flops * static_cast<double>(state.iterations()) / 1e9 / std::max(linearSeconds, 1e-9);
}

// The same product as BM_HalfWeight with a float32 weight, by OpenBLAS on as many threads.
void BM_SgemmWeight(benchmark::State& state) {
    runSgemm(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
             static_cast<int>(state.range(2)), true);
}

BENCHMARK(BM_HalfWeight)->Apply(encoderWeightShapes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HalfWeightPanelsOnARoad)
    ->ArgsProduct({{250}, {2048}, {512}, {1, 2}})
    ->Args({250, 512, 2048, 1})
    ->Args({250, 512, 2048, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HalfWeightHalfInput)
    ->Apply(encoderWeightShapes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_HalfWeightColdWeights)
    ->Apply(encoderWeightShapes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_HalfWeightColdPanels)
    ->Apply(encoderWeightShapes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_HalfWeightLeft)
    ->Apply(encoderWeightShapes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FeedForwardModule)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SgemmWeight)->Apply(encoderWeightShapes)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_Linear)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SgemmLinear)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Matmul)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SgemmMatmul)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MatmulHalfScores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MatmulHalfContext)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvPointwise)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SgemmConvPointwise)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvPointwiseHalf)
    ->ArgsProduct({{1024, 512}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Conv2d)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SgemmConv2d)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Conv2dHalf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Conv2dHalfFirst)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SoftmaxHalf)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TransposeHalf)
    ->Args({250, 512, 0})
    ->Args({250, 512, 1})
    ->Args({512, 250, 0})
    ->Args({512, 250, 1})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
