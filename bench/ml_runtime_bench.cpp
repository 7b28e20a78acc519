// GEMM-bound runtime ops against plain OpenBLAS sgemm on the same shapes: linear and matmul at
// encoder sizes (a 512-wide conformer over 10 s of audio at 40 ms frames, 8 attention heads),
// and conv as pointwise 1-D and strided 2-D subsampling. Each op benchmark has a BM_Sgemm twin
// with the equal M, N, K; the ratio sgemm time / op time is the op's efficiency (goal >= 0.7).

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <random>

#include "platform/ml/runtime/op_registry.h"
#include "platform/ml/runtime/parallel.h"

namespace {

using korvane::platform::ml::runtime::DType;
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
    return Tensor::fromValues<std::int32_t>({static_cast<std::int64_t>(values.size())}, values).value();
}

void runOp(benchmark::State& state, const char* op, std::map<std::string, OpValue, std::less<>> inputs,
           double flops) {
    const OpCall call(op, Opset::iOS18, std::move(inputs));
    const auto& registry = OpRegistry::builtin();
    for (auto _ : state) {
        auto out = registry.call(call);
        if (!out) {
            state.SkipWithError(out.error().message.c_str());
            break;
        }
        benchmark::DoNotOptimize(out->front().bytes());
    }
    state.counters["GFLOPS"] =
        benchmark::Counter(flops * static_cast<double>(state.iterations()) / 1e9,
                           benchmark::Counter::kIsRate);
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
            cblas_sgemm(CblasRowMajor, CblasNoTrans, transB ? CblasTrans : CblasNoTrans, m, n, k, 1.0f,
                        a.data<float>().data() + static_cast<std::size_t>(i) * m * k, k,
                        b.data<float>().data() + static_cast<std::size_t>(i) * k * n, transB ? k : n,
                        0.0f, c.data() + static_cast<std::size_t>(i) * m * n, n);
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
          {{"x", randomTensor({1, 250, 512})}, {"weight", randomTensor({2048, 512})},
           {"bias", randomTensor({2048})}},
          2.0 * 250 * 2048 * 512);
}
void BM_SgemmLinear(benchmark::State& state) { runSgemm(state, 250, 2048, 512, true); }

// Attention scores: 8 heads of [250, 64] x [64, 250].
void BM_Matmul(benchmark::State& state) {
    runOp(state, "matmul",
          {{"x", randomTensor({1, 8, 250, 64})}, {"y", randomTensor({1, 8, 64, 250})}},
          2.0 * 8 * 250 * 250 * 64);
}
void BM_SgemmMatmul(benchmark::State& state) { runSgemm(state, 250, 250, 64, false, 8); }

// Pointwise 1-D convolution (the conformer conv module's first projection): 512 -> 1024 over 250.
void BM_ConvPointwise(benchmark::State& state) {
    runOp(state, "conv",
          {{"x", randomTensor({1, 512, 250})}, {"weight", randomTensor({1024, 512, 1})}},
          2.0 * 1024 * 250 * 512);
}
void BM_SgemmConvPointwise(benchmark::State& state) { runSgemm(state, 1024, 250, 512, false); }

// Strided 2-D subsampling: 256 channels, 3x3, stride 2, over a 500 x 40 map -> 250 x 20.
void BM_Conv2d(benchmark::State& state) {
    runOp(state, "conv",
          {{"x", randomTensor({1, 256, 500, 40})}, {"weight", randomTensor({256, 256, 3, 3})},
           {"strides", ints({2, 2})}, {"pad_type", Tensor::stringScalar("same")}},
          2.0 * 256 * 250 * 20 * 256 * 9);
}
void BM_SgemmConv2d(benchmark::State& state) { runSgemm(state, 256, 250 * 20, 256 * 9, false); }

BENCHMARK(BM_Linear)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SgemmLinear)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Matmul)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SgemmMatmul)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConvPointwise)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SgemmConvPointwise)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Conv2d)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SgemmConv2d)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
