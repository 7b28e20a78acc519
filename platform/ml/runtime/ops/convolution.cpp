// conv and conv_transpose over 1 to 3 spatial dims with groups, strides, dilations and the pad
// types. conv unfolds each group's input windows into columns (im2col), a tile of output
// positions at a time into one reused buffer, and multiplies them with gemm(); the unfold
// copies whole runs of input rows per kernel tap and runs on the worker pool. Depthwise
// convolutions (one channel per group) run a direct loop instead, and unit kernels without
// padding or stride skip the unfolding. conv_transpose multiplies a tile of input positions first
// and scatters the columns back (col2im). 1-D and 3-D windows take the same roads as 2-D ones
// (missing leading dims have size 1). Everything computes in float32 and returns x's dtype.

#include <fmt/core.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/ml/float16.h"
#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/gemm.h"
#include "platform/ml/runtime/ops/kernels/half_weight_kernel.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/ops/spatial_padding.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// A window's geometry padded to three spatial dims (missing leading dims have size 1).
struct Geometry3 {
    std::array<std::int64_t, 3> in{1, 1, 1}, kernel{1, 1, 1}, out{1, 1, 1}, stride{1, 1, 1},
        dilation{1, 1, 1}, before{0, 0, 0};

    explicit Geometry3(const SpatialWindow& w) {
        const std::size_t offset = 3 - w.dims();
        for (std::size_t i = 0; i < w.dims(); ++i) {
            in[offset + i] = w.input[i];
            kernel[offset + i] = w.kernel[i];
            out[offset + i] = w.output[i];
            stride[offset + i] = w.strides[i];
            dilation[offset + i] = w.dilations[i];
            before[offset + i] = w.before[i];
        }
    }
    std::int64_t inSize() const { return in[0] * in[1] * in[2]; }
    std::int64_t kernelSize() const { return kernel[0] * kernel[1] * kernel[2]; }
    std::int64_t outSize() const { return out[0] * out[1] * out[2]; }
};

// Output positions o along one axis whose input position o * stride + offset lies in [0, size),
// clipped to [0, count): the positions of one kernel tap that read the image, not the padding.
struct Span {
    std::int64_t begin = 0;
    std::int64_t end = 0;
};

Span insideSpan(std::int64_t offset, std::int64_t stride, std::int64_t size, std::int64_t count) {
    const std::int64_t begin = offset >= 0 ? 0 : (stride - 1 - offset) / stride;
    const std::int64_t end = size - 1 - offset < 0 ? 0 : (size - 1 - offset) / stride + 1;
    const std::int64_t clippedBegin = std::min(begin, count);
    return {clippedBegin, std::clamp(end, clippedBegin, count)};
}

// Rows of the unfolded matrix (one per channel and kernel tap) split into the tap's coordinates.
struct Tap {
    std::int64_t channel, k0, k1, k2;
};

Tap tapOf(std::int64_t row, const Geometry3& g) {
    std::int64_t k = row % g.kernelSize();
    const std::int64_t k2 = k % g.kernel[2];
    k /= g.kernel[2];
    return {row / g.kernelSize(), k / g.kernel[1], k % g.kernel[1], k2};
}

// The unfolded matrix is built a tile of output positions at a time so that its buffer stays
// near this size whatever the image (a 256-channel 3x3 convolution over 500 x 40 would otherwise
// unfold into 46 MB). Narrower tiles cost speed: every product re-packs the weights and
// synchronises the threads sharing it. That shape runs as fast in 8 MB tiles as in 16 MB ones on
// one and four threads, and the buffer is kept for the thread's life, so 8 MB.
constexpr std::int64_t kTileBytes = std::int64_t{8} << 20;
constexpr std::int64_t kMinTileWidth = 256;
// The fp16 road's tiles when each thread runs whole tiles of its own (see multiplyUnfolded):
// unfolded and product tile in half of a core's L2 cache, so the product is narrowed before it
// leaves it. Every thread keeps its buffer, so at eight threads 1 MB tiles held 4 MB more than
// these, and a 256-channel convolution's tiles are 256 positions wide either way.
constexpr std::int64_t kOwnTileBytes = std::int64_t{1} << 19;

// The calling thread's unfold buffer, kept from call to call: fresh memory costs a page fault
// per 4 KiB on first touch, which for a large convolution cost as much as the multiplication.
// Bounded by the tile size above.
float* scratch(std::int64_t floats) {
    thread_local std::vector<float> buffer;
    if (buffer.size() < static_cast<std::size_t>(floats)) {
        buffer = std::vector<float>(static_cast<std::size_t>(floats));
    }
    return buffer.data();
}

std::int64_t tileWidth(std::int64_t rows, std::int64_t positions,
                       std::int64_t budget = kTileBytes) {
    const std::int64_t fit = budget / (static_cast<std::int64_t>(sizeof(float)) * rows);
    return std::clamp<std::int64_t>(fit / 16 * 16, kMinTileWidth,
                                    std::max<std::int64_t>(positions, 1));
}

// Rows per parallel chunk so that each chunk moves at least ~16K values.
std::int64_t rowGrain(std::int64_t width) {
    return std::max<std::int64_t>(1, 16384 / std::max<std::int64_t>(width, 1));
}

// Calls line(o0, o1, from, to, at) for every output line (fixed o0, o1) that meets the flat
// output positions [p0, p1): [from, to) is the part of the line inside that range and `at` the
// index of its first position counted from p0.
template <class Line>
void forEachLine(const Geometry3& g, std::int64_t p0, std::int64_t p1, Line line) {
    const std::int64_t length = g.out[2];
    std::int64_t index = p0 / length;
    std::int64_t o1 = index % g.out[1];
    std::int64_t o0 = index / g.out[1];
    for (; index * length < p1; ++index) {
        const std::int64_t start = index * length;
        const std::int64_t from = std::max(p0, start) - start;
        line(o0, o1, from, std::min(p1, start + length) - start, start + from - p0);
        if (++o1 == g.out[1]) {
            o1 = 0;
            ++o0;
        }
    }
}

// Padding runs are a few values long: a plain loop, not a call to memset per run.
inline void zero(float* target, std::int64_t count) {
    for (std::int64_t j = 0; j < count; ++j) {
        target[j] = 0.0f;
    }
}

#if defined(__x86_64__)
// Widens source[0], source[2], ... source[2 · (count - 1)] into destination[0 .. count): a
// stride-2 run of a half-precision image, sixteen values from each 64-byte load, whose even
// halves the truncation of each 32-bit lane to 16 bits keeps (a stride-2 convolution over 40
// bins reads runs of 20, so this runs once or twice per run and its few instructions count).
// Reads nothing past the run's last value: only the last load is masked.
__attribute__((target("avx512f,avx512bw"))) void widenEveryOtherAvx512(const Float16* source,
                                                                       std::int64_t count,
                                                                       float* destination) {
    std::int64_t j = 0;
    for (; j + 16 < count; j += 16) {
        const __m512i halves = _mm512_loadu_si512(source + 2 * j);
        _mm512_storeu_ps(destination + j, _mm512_maskz_cvtph_ps(
                                              0xffff, _mm512_maskz_cvtepi32_epi16(0xffff, halves)));
    }
    if (j < count) {
        const std::int64_t n = count - j;
        // The 2n - 1 values from source[2j] on.
        const __mmask32 lanes = static_cast<__mmask32>((std::uint64_t{1} << (2 * n - 1)) - 1);
        const __m512i halves = _mm512_maskz_loadu_epi16(lanes, source + 2 * j);
        const __mmask16 kept = static_cast<__mmask16>((1u << n) - 1u);
        _mm512_mask_storeu_ps(
            destination + j, kept,
            _mm512_maskz_cvtph_ps(0xffff, _mm512_maskz_cvtepi32_epi16(0xffff, halves)));
    }
}

// Eight of the values above from the 32-bit lanes at source whose `lanes` mask is set (a lane
// holds two halves, the even one low): each lane masked to its low 16 bits and the lanes packed.
// A masked-out lane is not read.
__attribute__((target("avx2,f16c"))) inline __m256 widenEightEveryOther(const Float16* source,
                                                                        __m256i lanes) {
    const __m256i halves = _mm256_maskload_epi32(reinterpret_cast<const int*>(source), lanes);
    const __m256i even = _mm256_and_si256(halves, _mm256_set1_epi32(0xffff));
    return _mm256_cvtph_ps(
        _mm_packus_epi32(_mm256_castsi256_si128(even), _mm256_extracti128_si256(even, 1)));
}

// The same with AVX2 and F16C, eight values from each 32-byte load. The last lane of a run holds
// its last value and the one after it, so that value is widened alone and nothing past the run
// is read. On the plain road (the run's span widened, then every other value copied out) the
// stride-2 runs took a fifth of a 256-channel convolution's time on such a processor.
__attribute__((target("avx2,f16c"))) void widenEveryOtherAvx2(const Float16* source,
                                                              std::int64_t count,
                                                              float* destination) {
    const __m256i all = _mm256_set1_epi32(-1);
    std::int64_t j = 0;
    for (; j + 8 < count; j += 8) {
        _mm256_storeu_ps(destination + j, widenEightEveryOther(source + 2 * j, all));
    }
    // The last n values: lanes [0, n - 1) whole, then the last value alone. They go through a
    // buffer, as AMD's masked stores are slow microcode (a run of 20 values met one per run).
    const std::int64_t n = count - j;
    const __m256i lanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(n - 1)),
                                             _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    alignas(32) float tail[8];
    _mm256_store_ps(tail, widenEightEveryOther(source + 2 * j, lanes));
    std::copy_n(tail, n - 1, destination + j);
    destination[count - 1] = source[2 * (count - 1)].toFloat();
}

// The widest of the two forms this processor runs, or null for neither (checked once).
using EveryOtherWidening = void (*)(const Float16*, std::int64_t, float*);
EveryOtherWidening everyOtherWidening() {
    static const EveryOtherWidening widening = []() -> EveryOtherWidening {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) {
            return widenEveryOtherAvx512;
        }
        if (__builtin_cpu_supports("avx2") && processorConvertsHalves()) {
            return widenEveryOtherAvx2;
        }
        return nullptr;
    }();
    return widening;
}
#endif

// Unfolds `channels` channels of one image for the flat output positions [p0, p1) into
// col[channels * K, p1 - p0]. Each row is one channel and kernel tap; along a line it is a
// contiguous (or, with a stride, evenly spaced) run of the input row between zero padding.
// Half-precision images are widened here, run by run, rather than copied to float32 whole first.
// Rows [rowBegin, rowEnd) of the unfolded matrix only (all of them when rowEnd is negative), from
// col's first row on. With `panels` (p1 - p0 <= kHalfWeightColumnBlock) col takes the
// half-weight kernel's packed form of those rows instead (see kHalfWeightPanelColumns): each row
// is unfolded into a buffer in L1 and dealt out to the panels, so the kernel reads it as it stands
// rather than packing a row-major copy again.
template <class T>
void im2col(const T* image, std::int64_t channels, const Geometry3& g, std::int64_t p0,
            std::int64_t p1, float* col, std::int64_t rowBegin = 0, std::int64_t rowEnd = -1,
            bool panels = false) {
    const std::int64_t width = p1 - p0;
    const std::int64_t stride2 = g.stride[2];
    if (rowEnd < 0) {
        rowEnd = channels * g.kernelSize();
    }
#if defined(__x86_64__)
    const EveryOtherWidening widenEveryOther = stride2 == 2 ? everyOtherWidening() : nullptr;
#endif
    parallelFor(rowEnd - rowBegin, rowGrain(width), [&](std::int64_t begin, std::int64_t end) {
        float rowBuffer[kHalfWeightColumnBlock];
        for (std::int64_t row = rowBegin + begin; row < rowBegin + end; ++row) {
            const Tap tap = tapOf(row, g);
            const T* plane = image + tap.channel * g.inSize();
            const std::int64_t offset0 = tap.k0 * g.dilation[0] - g.before[0];
            const std::int64_t offset1 = tap.k1 * g.dilation[1] - g.before[1];
            const std::int64_t offset2 = tap.k2 * g.dilation[2] - g.before[2];
            const Span inside = insideSpan(offset2, stride2, g.in[2], g.out[2]);
            float* target = panels ? rowBuffer : col + (row - rowBegin) * width;
            forEachLine(g, p0, p1,
                        [&](std::int64_t o0, std::int64_t o1, std::int64_t from, std::int64_t to,
                            std::int64_t at) {
                            // line[o2 - from] holds output position o2 of this line.
                            float* line = target + at;
                            const std::int64_t i0 = o0 * g.stride[0] + offset0;
                            const std::int64_t i1 = o1 * g.stride[1] + offset1;
                            if (i0 < 0 || i0 >= g.in[0] || i1 < 0 || i1 >= g.in[1]) {
                                zero(line, to - from);
                                return;
                            }
                            const std::int64_t lo = std::clamp(inside.begin, from, to);
                            const std::int64_t hi = std::clamp(inside.end, lo, to);
                            zero(line, lo - from);
                            zero(line + (hi - from), to - hi);
                            if (hi == lo) {
                                return;
                            }
                            const T* source =
                                plane + (i0 * g.in[1] + i1) * g.in[2] + lo * stride2 + offset2;
                            float* copy = line + (lo - from);
                            const std::int64_t count = hi - lo;
                            if constexpr (std::is_same_v<T, float>) {
                                if (stride2 == 1) {
                                    std::copy(source, source + count, copy);
                                } else {
                                    for (std::int64_t j = 0; j < count; ++j) {
                                        copy[j] = source[j * stride2];
                                    }
                                }
                            } else if (stride2 == 1) {
                                const auto n = static_cast<std::size_t>(count);
                                convertToFloat32(std::span(source, n), std::span(copy, n));
#if defined(__x86_64__)
                            } else if (widenEveryOther != nullptr) {
                                widenEveryOther(source, count, copy);
#endif
                            } else {
                                // The run's whole span widened at once, a block at a time,
                                // and every stride-th value kept: a stride-2 convolution over
                                // 40 bins reads runs of 20, and gathering them first cost more
                                // than widening the values between.
                                constexpr std::int64_t kSpan = 1024;
                                float widened[kSpan];
                                const std::int64_t perBlock = (kSpan - 1) / stride2 + 1;
                                for (std::int64_t j0 = 0; j0 < count; j0 += perBlock) {
                                    const std::int64_t n = std::min(perBlock, count - j0);
                                    const auto span =
                                        static_cast<std::size_t>((n - 1) * stride2 + 1);
                                    convertToFloat32(std::span(source + j0 * stride2, span),
                                                     std::span(widened, span));
                                    for (std::int64_t j = 0; j < n; ++j) {
                                        copy[j0 + j] = widened[j * stride2];
                                    }
                                }
                            }
                        });
            if (panels) {
                const std::int64_t depth = rowEnd - rowBegin;
                for (std::int64_t j0 = 0; j0 < width; j0 += kHalfWeightPanelColumns) {
                    float* panelRow = col + j0 * depth + (row - rowBegin) * kHalfWeightPanelColumns;
                    const std::int64_t n = std::min(kHalfWeightPanelColumns, width - j0);
                    std::copy_n(rowBuffer + j0, n, panelRow);
                    std::fill(panelRow + n, panelRow + kHalfWeightPanelColumns, 0.0f);
                }
            }
        }
    });
}

// Adds col[channels * K, p1 - p0] (the input positions [p0, p1) of every channel and kernel tap)
// into an image of `g.out`: the inverse of im2col with the roles of input and output swapped
// (`g.in` is the input of conv_transpose). Channels run in parallel; the taps of one channel
// write to the same plane and run one after another.
void col2im(const float* col, std::int64_t channels, const Geometry3& g, std::int64_t p0,
            std::int64_t p1, float* image) {
    const std::int64_t width = p1 - p0;
    const std::int64_t kernelSize = g.kernelSize();
    const std::int64_t stride2 = g.stride[2];
    // forEachLine walks the lines of `g.out`; here the lines are those of the input.
    Geometry3 inputLines = g;
    inputLines.out = g.in;
    parallelFor(channels, std::max<std::int64_t>(1, rowGrain(width * kernelSize)),
                [&](std::int64_t begin, std::int64_t end) {
                    for (std::int64_t c = begin; c < end; ++c) {
                        float* plane = image + c * g.outSize();
                        for (std::int64_t k = 0; k < kernelSize; ++k) {
                            const Tap tap = tapOf(c * kernelSize + k, g);
                            const std::int64_t offset0 = tap.k0 * g.dilation[0] - g.before[0];
                            const std::int64_t offset1 = tap.k1 * g.dilation[1] - g.before[1];
                            const std::int64_t offset2 = tap.k2 * g.dilation[2] - g.before[2];
                            const Span inside = insideSpan(offset2, stride2, g.out[2], g.in[2]);
                            const float* source = col + (c * kernelSize + k) * width;
                            forEachLine(
                                inputLines, p0, p1,
                                [&](std::int64_t i0, std::int64_t i1, std::int64_t from,
                                    std::int64_t to, std::int64_t at) {
                                    const std::int64_t o0 = i0 * g.stride[0] + offset0;
                                    const std::int64_t o1 = i1 * g.stride[1] + offset1;
                                    if (o0 < 0 || o0 >= g.out[0] || o1 < 0 || o1 >= g.out[1]) {
                                        return;
                                    }
                                    const std::int64_t lo = std::clamp(inside.begin, from, to);
                                    const std::int64_t hi = std::clamp(inside.end, lo, to);
                                    if (hi == lo) {
                                        return;
                                    }
                                    const float* line = source + at + (lo - from);
                                    float* target = plane + (o0 * g.out[1] + o1) * g.out[2] +
                                                    lo * stride2 + offset2;
                                    const std::int64_t count = hi - lo;
                                    if (stride2 == 1) {
                                        for (std::int64_t j = 0; j < count; ++j) {
                                            target[j] += line[j];
                                        }
                                    } else {
                                        for (std::int64_t j = 0; j < count; ++j) {
                                            target[j * stride2] += line[j];
                                        }
                                    }
                                });
                        }
                    }
                });
}

// Direct depthwise convolution of one plane: output channel c reads input channel c only. Each
// kernel tap adds its weight times a (strided) run of an input row to the output line, over the
// span of output positions where the tap reads the image; the rest of the line only sees padding.
// Compiled twice, for AVX-512 and for any x86-64, and picked for the processor when the program
// loads: the plain build's loops are four lanes wide, and a conformer's 31-tap depthwise
// convolution spent most of its time in them.
#if defined(__x86_64__)
__attribute__((target_clones("avx512f", "default")))
#endif
void depthwisePlane(const float* plane, const float* kernel, const Geometry3& g, float* target) {
    const std::int64_t stride2 = g.stride[2];
    std::fill(target, target + g.outSize(), 0.0f);
    for (std::int64_t k = 0; k < g.kernelSize(); ++k) {
        const Tap tap = tapOf(k, g);
        const float weight = kernel[k];
        const std::int64_t offset2 = tap.k2 * g.dilation[2] - g.before[2];
        const Span inside = insideSpan(offset2, stride2, g.in[2], g.out[2]);
        const std::int64_t count = inside.end - inside.begin;
        if (count == 0) {
            continue;
        }
        for (std::int64_t o0 = 0; o0 < g.out[0]; ++o0) {
            const std::int64_t i0 = o0 * g.stride[0] + tap.k0 * g.dilation[0] - g.before[0];
            if (i0 < 0 || i0 >= g.in[0]) {
                continue;
            }
            for (std::int64_t o1 = 0; o1 < g.out[1]; ++o1) {
                const std::int64_t i1 = o1 * g.stride[1] + tap.k1 * g.dilation[1] - g.before[1];
                if (i1 < 0 || i1 >= g.in[1]) {
                    continue;
                }
                const float* source =
                    plane + (i0 * g.in[1] + i1) * g.in[2] + inside.begin * stride2 + offset2;
                float* line = target + (o0 * g.out[1] + o1) * g.out[2] + inside.begin;
                if (stride2 == 1) {
                    for (std::int64_t j = 0; j < count; ++j) {
                        line[j] += weight * source[j];
                    }
                } else {
                    for (std::int64_t j = 0; j < count; ++j) {
                        line[j] += weight * source[j * stride2];
                    }
                }
            }
        }
    }
}

#if defined(__x86_64__)
// out[o] = Σ_k w[k] · padded[o + k] for o in [0, count): one line of a one-dimensional depthwise
// convolution with stride and dilation 1 over its zero-padded input. Thirty-two outputs at a time
// in four independent sums of eight (a single chain of 31 fused multiply-adds waited on each
// one's latency), then eight, then one at a time.
__attribute__((target("avx2,fma"))) void depthwiseLine(const float* padded, const float* w,
                                                       std::int64_t taps, std::int64_t count,
                                                       float* out) {
    std::int64_t o = 0;
    for (; o + 32 <= count; o += 32) {
        __m256 sums[4] = {_mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_setzero_ps(),
                          _mm256_setzero_ps()};
        for (std::int64_t k = 0; k < taps; ++k) {
            const __m256 weight = _mm256_set1_ps(w[k]);
            for (int part = 0; part < 4; ++part) {
                sums[part] =
                    _mm256_fmadd_ps(weight, _mm256_loadu_ps(padded + o + k + 8 * part), sums[part]);
            }
        }
        for (int part = 0; part < 4; ++part) {
            _mm256_storeu_ps(out + o + 8 * part, sums[part]);
        }
    }
    for (; o + 8 <= count; o += 8) {
        __m256 sum = _mm256_setzero_ps();
        for (std::int64_t k = 0; k < taps; ++k) {
            sum = _mm256_fmadd_ps(_mm256_set1_ps(w[k]), _mm256_loadu_ps(padded + o + k), sum);
        }
        _mm256_storeu_ps(out + o, sum);
    }
    for (; o < count; ++o) {
        float sum = 0.0f;
        for (std::int64_t k = 0; k < taps; ++k) {
            sum = std::fma(w[k], padded[o + k], sum);
        }
        out[o] = sum;
    }
}

bool convolvesLinesInVectors() {
    static const bool supported = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    }();
    return supported;
}
#endif

void depthwise(const float* x, const float* w, std::int64_t batch, std::int64_t channels,
               const Geometry3& g, float* out) {
    parallelFor(batch * channels, rowGrain(g.outSize() * g.kernelSize()),
                [&](std::int64_t begin, std::int64_t end) {
                    for (std::int64_t nc = begin; nc < end; ++nc) {
                        depthwisePlane(x + nc * g.inSize(), w + (nc % channels) * g.kernelSize(), g,
                                       out + nc * g.outSize());
                    }
                });
}

// The depthwise convolution of an fp16 image: each thread widens a plane, convolves it, adds the
// bias and narrows the result through the activation, all in its own buffers. Widening the whole
// image, clearing, convolving, adding the bias and narrowing had been five passes over the
// tensor, each a parallel loop of its own, and took most of the op's time.
void depthwiseHalf(const Float16* x, const float* w, const float* bias, std::int64_t batch,
                   std::int64_t channels, const Geometry3& g, Float16* out,
                   FusedActivation activation) {
    // A one-dimensional convolution with stride and dilation 1 (a conformer's 31 taps over its
    // frames) convolves each line over a zero-padded copy, 32 outputs at a time.
    const std::int64_t before = g.before[2];
    const std::int64_t paddedSize = g.out[2] + g.kernel[2] - 1;
#if defined(__x86_64__)
    const bool lines = convolvesLinesInVectors() && g.in[0] == 1 && g.in[1] == 1 && g.out[0] == 1 &&
                       g.out[1] == 1 && g.stride[2] == 1 && g.dilation[2] == 1 && before >= 0 &&
                       before + g.in[2] <= paddedSize;
#else
    const bool lines = false;
#endif
    parallelFor(batch * channels, rowGrain(g.outSize() * g.kernelSize()),
                [&](std::int64_t begin, std::int64_t end) {
                    // [the widened plane (padded on the line road) | the result]
                    thread_local std::vector<float> buffer;
                    const auto inSize = static_cast<std::size_t>(g.inSize());
                    const auto outSize = static_cast<std::size_t>(g.outSize());
                    const std::size_t planeSize =
                        lines ? static_cast<std::size_t>(paddedSize) : inSize;
                    if (buffer.size() < planeSize + outSize) {
                        buffer.resize(planeSize + outSize);
                    }
                    float* plane = buffer.data();
                    float* result = plane + planeSize;
                    for (std::int64_t nc = begin; nc < end; ++nc) {
                        const float* kernel = w + (nc % channels) * g.kernelSize();
                        if (lines) {
#if defined(__x86_64__)
                            std::fill_n(plane, before, 0.0f);
                            convertToFloat32(std::span(x + nc * g.inSize(), inSize),
                                             std::span(plane + before, inSize));
                            std::fill(plane + before + g.in[2], plane + paddedSize, 0.0f);
                            depthwiseLine(plane, kernel, g.kernel[2], g.out[2], result);
#endif
                        } else {
                            convertToFloat32(std::span(x + nc * g.inSize(), inSize),
                                             std::span(plane, inSize));
                            depthwisePlane(plane, kernel, g, result);
                        }
                        narrowBiasedActivated(result, nullptr,
                                              bias != nullptr ? bias + nc % channels : nullptr,
                                              out + nc * g.outSize(), outSize, activation);
                    }
                });
}

// The GEMM road: per image and group, unfold a tile of output positions and multiply the
// group's weights with it. Unit kernels over float32 input without padding or stride multiply the
// image itself. float32 products go straight into the output (the bias is added afterwards);
// fp16 ones go to a tile buffer and are narrowed into the fp16 output with their bias at once,
// so no float32 copy of the whole output exists.
// Rows of an fp16 convolution's unfolded tile unfolded and multiplied at once: one block of the
// half-weight kernel's inner dimension, so on its road the parts add up to the sums of the whole
// product, and the part stays in the core's cache between its unfolding and its packing. Unfolding
// all 2304 rows of a 256-channel 3x3 convolution first took 2.4 MB a thread (the unfolded tile
// had left the cache before it was packed), which at four threads was 10 MB and at eight most of
// the memory the threads' buffers held; OpenBLAS, which adds each part to the product, packs as
// much in parts as whole.
constexpr std::int64_t kUnfoldedPart = kHalfWeightDepthBlock;

// Rows of the unfolded tile held at once.
std::int64_t unfoldedRows(std::int64_t rows) {
    return std::min(rows, kUnfoldedPart);
}

// One fp16 tile: unfolds output positions [p0, p1) of one image and group into `col`
// (unfoldedRows() rows at a time), multiplies the group's weights with each part, adding it into
// `product`, and narrows the product with its bias into `result`. With `halfWeights` (the
// group's weights as stored, where the half-weight kernel runs) the product widens them as it
// packs them, rather than OpenBLAS packing a widened copy again for every tile.
// With `weightPanels` the weight is laid out as the half-weight kernel's panels (one group), and
// the kernel multiplies Cᵀ = colᵀ · Wᵀ: the tile's positions are its rows, each part of col is
// packed as tiles of them and added to `product` (then [width, groupOut]), which is rounded back
// into the result's rows.
void multiplyHalfTile(const Float16* image, const float* weights, const Float16* halfWeights,
                      const float* bias, std::int64_t groupIn, std::int64_t groupOut,
                      const Geometry3& g, std::int64_t p0, std::int64_t p1, float* col,
                      float* product, Float16* result, FusedActivation activation,
                      bool weightPanels = false) {
    const std::int64_t rows = groupIn * g.kernelSize();
    const std::int64_t width = p1 - p0;
    if (weightPanels) {
        const HalfWeightInstructions instructions = halfWeightPanelRoad();
        thread_local std::vector<float> packedTiles;
        packedTiles.resize(
            static_cast<std::size_t>(packedRowsSize(instructions, width, kUnfoldedPart)));
        const std::int64_t tiles = packedRowTiles(instructions, width);
        for (std::int64_t r0 = 0; r0 < rows; r0 += kUnfoldedPart) {
            const std::int64_t r1 = std::min(rows, r0 + kUnfoldedPart);
            im2col(image, groupIn, g, p0, p1, col, r0, r1);
            packTransposedRowTiles(instructions, col, width, width, r1 - r0, 0, tiles,
                                   packedTiles.data());
            multiplyPackedHalfWeightPanels(instructions, packedTiles.data(), width, r1 - r0,
                                           halfWeights, groupOut, rows, 0, r0, groupOut,
                                           r0 > 0 ? 1.0f : 0.0f, product, groupOut);
        }
        narrowTransposedBiasedActivated(product, groupOut, width, groupOut, bias, result + p0,
                                        g.outSize(), activation);
        return;
    }
    // The kernel's own panel form where the tile is one block of its columns (the packed part
    // takes no more room than the row-major one: width rounded up to a panel).
    const bool panels = halfWeights != nullptr &&
                        halfWeightLeftRoad() != HalfWeightInstructions::None &&
                        width <= kHalfWeightColumnBlock && width % kHalfWeightPanelColumns == 0;
    for (std::int64_t r0 = 0; r0 < rows; r0 += kUnfoldedPart) {
        const std::int64_t r1 = std::min(rows, r0 + kUnfoldedPart);
        im2col(image, groupIn, g, p0, p1, col, r0, r1, panels);
        if (panels) {
            gemmHalfWeightLeftPanels(halfWeights + r0, rows, col, product, groupOut, r1 - r0, width,
                                     r0 > 0);
        } else if (halfWeights != nullptr) {
            gemmHalfWeightLeftPart(halfWeights + r0, rows, col, product, groupOut, r1 - r0, width,
                                   r0 > 0);
        } else {
            gemm(false, false, groupOut, width, r1 - r0, 1.0f, weights + r0, rows, col, width,
                 r0 > 0 ? 1.0f : 0.0f, product, width);
        }
    }
    parallelFor(groupOut, rowGrain(width), [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t r = begin; r < end; ++r) {
            narrowBiasedActivated(
                product + r * width, nullptr, bias != nullptr ? bias + r : nullptr,
                result + r * g.outSize() + p0, static_cast<std::size_t>(width), activation);
        }
    });
}

template <class T>
void multiplyUnfolded(const T* xd, const float* wd, const float* bias, std::int64_t batch,
                      std::int64_t inChannels, std::int64_t outChannels, std::int64_t groups,
                      const Geometry3& g, T* target,
                      FusedActivation activation = FusedActivation::none,
                      const Float16* halfWeights = nullptr, bool weightPanels = false) {
    const std::int64_t groupIn = inChannels / groups;
    const std::int64_t groupOut = outChannels / groups;
    const std::int64_t outSize = g.outSize();
    if constexpr (std::is_same_v<T, Float16>) {
        // Enough tiles to go round: each thread unfolds, multiplies and narrows whole tiles on
        // its own (the steps inside run inline), so no step waits for every thread to finish the
        // one before, and the product is narrowed while it is still in the core's cache.
        const std::int64_t rows = groupIn * g.kernelSize();
        const std::int64_t held = unfoldedRows(rows);
        std::int64_t tile = tileWidth(held + groupOut, outSize, kOwnTileBytes);
        if (weightPanels) {
            // Only this loop multiplies over panels: narrower tiles, so that every thread has
            // two, down to a few of the kernel's row tiles.
            const std::int64_t wanted = 2 * parallelThreadCount() * batch;
            tile = std::min(tile, std::max<std::int64_t>(48, (outSize + wanted - 1) / wanted));
        }
        const std::int64_t tiles = (outSize + tile - 1) / tile;
        if (batch * groups * tiles >= 2 * parallelThreadCount() || weightPanels) {
            parallelFor(batch * groups * tiles, 1, [&](std::int64_t first, std::int64_t last) {
                float* col = scratch((held + groupOut) * tile);
                for (std::int64_t index = first; index < last; ++index) {
                    const std::int64_t n = index / (groups * tiles);
                    const std::int64_t group = index / tiles % groups;
                    const std::int64_t p0 = index % tiles * tile;
                    multiplyHalfTile(
                        xd + (n * inChannels + group * groupIn) * g.inSize(),
                        wd != nullptr ? wd + group * groupOut * rows : nullptr,
                        halfWeights != nullptr ? halfWeights + group * groupOut * rows : nullptr,
                        bias != nullptr ? bias + group * groupOut : nullptr, groupIn, groupOut, g,
                        p0, std::min(outSize, p0 + tile), col, col + held * tile,
                        target + (n * outChannels + group * groupOut) * outSize, activation,
                        weightPanels);
                }
            });
            return;
        }
    }
    const bool direct = std::is_same_v<T, float> && g.kernelSize() == 1 && g.inSize() == outSize &&
                        g.before == std::array<std::int64_t, 3>{0, 0, 0} &&
                        g.stride == std::array<std::int64_t, 3>{1, 1, 1};
    const std::int64_t rows = groupIn * g.kernelSize();
    // The fp16 road keeps a product tile beside the unfolded one (of unfoldedRows() rows); both
    // share the budget.
    const std::int64_t held = unfoldedRows(rows);
    const std::int64_t tile =
        direct ? outSize : tileWidth(std::is_same_v<T, float> ? rows : held + groupOut, outSize);
    // fp16: [unfolded tile | product tile] in one buffer.
    float* col =
        direct ? nullptr : scratch((std::is_same_v<T, float> ? rows : held + groupOut) * tile);
    float* product = std::is_same_v<T, float> ? nullptr : col + held * tile;
    for (std::int64_t n = 0; n < batch; ++n) {
        for (std::int64_t group = 0; group < groups; ++group) {
            const T* image = xd + (n * inChannels + group * groupIn) * g.inSize();
            // Null where the half-weight kernel reads the fp16 weight instead.
            const float* weights = wd != nullptr ? wd + group * groupOut * rows : nullptr;
            T* result = target + (n * outChannels + group * groupOut) * outSize;
            for (std::int64_t p0 = 0; p0 < outSize; p0 += tile) {
                const std::int64_t p1 = std::min(outSize, p0 + tile);
                const float* columns = col;
                std::int64_t ldb = p1 - p0;
                if constexpr (std::is_same_v<T, float>) {
                    if (direct) {
                        columns = image + p0;
                        ldb = outSize;
                    }
                }
                if constexpr (std::is_same_v<T, float>) {
                    if (!direct) {
                        im2col(image, groupIn, g, p0, p1, col);
                    }
                    gemm(false, false, groupOut, p1 - p0, rows, 1.0f, weights, rows, columns, ldb,
                         0.0f, result + p0, outSize);
                } else {
                    multiplyHalfTile(
                        image, weights,
                        halfWeights != nullptr ? halfWeights + group * groupOut * rows : nullptr,
                        bias != nullptr ? bias + group * groupOut : nullptr, groupIn, groupOut, g,
                        p0, p1, col, product, result, activation);
                }
            }
        }
    }
}

void addBias(float* out, const std::optional<Tensor>& bias, std::int64_t batch,
             std::int64_t channels, std::int64_t plane) {
    if (!bias) {
        return;
    }
    const Tensor b = bias->toFloat32();
    const float* values = b.data<float>().data();
    parallelFor(batch * channels, rowGrain(plane), [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t nc = begin; nc < end; ++nc) {
            float* target = out + nc * plane;
            const float value = values[nc % channels];
            for (std::int64_t i = 0; i < plane; ++i) {
                target[i] += value;
            }
        }
    });
}

Result<Outputs> runConv(const OpCall& call) {
    KORVANE_TRY(x, floatInput(call, "x"));
    KORVANE_TRY(weight, floatInput(call, "weight"));
    const auto bias = call.optionalTensor("bias");
    KORVANE_TRY(groups, call.integer("groups", 1));
    if (x.rank() < 3 || x.rank() > 5 || weight.rank() != x.rank()) {
        return fail(call.invalid(fmt::format("x {} and weight {} must have rank 3 to 5",
                                             shapeText(x.shape()), shapeText(weight.shape()))));
    }
    const std::int64_t batch = x.dim(0);
    const std::int64_t inChannels = x.dim(1);
    const std::int64_t outChannels = weight.dim(0);
    if (groups < 1 || inChannels % groups != 0 || outChannels % groups != 0 ||
        weight.dim(1) != inChannels / groups) {
        return fail(
            call.invalid(fmt::format("weight {} does not fit {} input channels in {} groups",
                                     shapeText(weight.shape()), inChannels, groups)));
    }
    if (bias && bias->count() != outChannels) {
        return fail(call.invalid("bias needs one value per output channel"));
    }
    KORVANE_TRY(window, resolveWindow(call, Shape(x.shape().begin() + 2, x.shape().end()),
                                      Shape(weight.shape().begin() + 2, weight.shape().end()), true,
                                      "valid"));
    const Geometry3 g(window);
    Shape outShape = {batch, outChannels};
    outShape.insert(outShape.end(), window.output.begin(), window.output.end());
    const bool unitKernel = g.kernelSize() == 1 && g.inSize() == g.outSize() &&
                            g.before == std::array<std::int64_t, 3>{0, 0, 0} &&
                            g.stride == std::array<std::int64_t, 3>{1, 1, 1};
    const bool pointwiseHalf = unitKernel && groups == 1 && weight.dtype() == DType::Float16 &&
                               x.dtype() == DType::Float16;
    const std::int64_t groupIn = inChannels / groups;
    const std::int64_t groupOut = outChannels / groups;
    const bool depthwiseRoad = groupIn == 1 && groupOut == 1;
    // A weight the interpreter laid out as panels is multiplied over them by the pointwise road
    // and, for one group of an fp16 image, by the unfolding one.
    const bool unfoldedPanels = call.weightInPanels() && !pointwiseHalf && groups == 1 &&
                                !depthwiseRoad && weight.dtype() == DType::Float16 &&
                                x.dtype() == DType::Float16;
    if (call.weightInPanels() && !pointwiseHalf && !unfoldedPanels) {
        // Panels that this call's road does not read (a float32 image, or groups, for which the
        // interpreter lays no weight out): the other roads read the weight's rows.
        KORVANE_TRY(rows, Tensor::uninitialized(DType::Float16, weight.shape()));
        unpackHalfWeightPanels(weight.data<Float16>().data(), outChannels,
                               weight.count() / outChannels, rows.mutableData<Float16>().data());
        weight = std::move(rows);
    }
    if (pointwiseHalf) {
        // A converted model's pointwise convolution: image and weight widened as the product packs
        // them, the product rounded with its bias and activation band by band.
        KORVANE_TRY(half, Tensor::uninitialized(DType::Float16, outShape));
        const std::optional<Tensor> biasValues =
            bias ? std::optional<Tensor>(bias->toFloat32()) : std::nullopt;
        const std::int64_t positions = g.outSize();
        const Float16* values = weight.data<Float16>().data();
        for (std::int64_t n = 0; n < batch; ++n) {
            gemmHalfWeightLeftNarrowed(
                call.weightInPanels() ? HalfWeight::panels(values) : HalfWeight(values),
                x.data<Float16>().data() + n * inChannels * positions,
                biasValues ? biasValues->data<float>().data() : nullptr,
                half.mutableData<Float16>().data() + n * outChannels * positions, outChannels,
                inChannels, positions, call.fusedActivation());
        }
        return Outputs{std::move(half)};
    }
    if (unitKernel && groups == 1 && weight.dtype() == DType::Float16) {
        // A unit kernel is a product of the weight with the image: the fp16 weight is widened a
        // band at a time by the thread multiplying it, never whole.
        const Tensor input = x.toFloat32();
        KORVANE_TRY(out, uninitializedFloat(outShape));
        float* target = out.mutableData<float>().data();
        const std::int64_t positions = g.outSize();
        for (std::int64_t n = 0; n < batch; ++n) {
            gemmHalfWeightLeft(weight.data<Float16>().data(),
                               input.data<float>().data() + n * inChannels * positions,
                               target + n * outChannels * positions, outChannels, inChannels,
                               positions);
        }
        addBias(target, bias, batch, outChannels, positions);
        KORVANE_TRY(narrowed, narrowActivated(std::move(out), x.dtype(), call.fusedActivation()));
        return Outputs{std::move(narrowed)};
    }
    // The half-weight kernel widens an fp16 weight as it packs it; only the other roads read a
    // float32 copy (the subsampling's 256-channel 3x3 weight was widened into 2.4 MB of fresh
    // memory on every call).
    const bool halfRoad = x.dtype() == DType::Float16 && !depthwiseRoad &&
                          weight.dtype() == DType::Float16 &&
                          (halfWeightLeftRoad() != HalfWeightInstructions::None || unfoldedPanels);
    const Tensor kernels = halfRoad ? Tensor() : weight.toFloat32();
    const float* wd = halfRoad ? nullptr : kernels.data<float>().data();
    if (x.dtype() == DType::Float16) {
        // Both fp16 roads write every output value.
        KORVANE_TRY(half, Tensor::uninitialized(DType::Float16, outShape));
        if (half.count() > 0) {
            const std::optional<Tensor> biasValues =
                bias ? std::optional<Tensor>(bias->toFloat32()) : std::nullopt;
            const float* biasData = biasValues ? biasValues->data<float>().data() : nullptr;
            Float16* result = half.mutableData<Float16>().data();
            if (depthwiseRoad) {
                depthwiseHalf(x.data<Float16>().data(), wd, biasData, batch, inChannels, g, result,
                              call.fusedActivation());
            } else {
                multiplyUnfolded(x.data<Float16>().data(), wd, biasData, batch, inChannels,
                                 outChannels, groups, g, result, call.fusedActivation(),
                                 halfRoad ? weight.data<Float16>().data() : nullptr,
                                 unfoldedPanels);
            }
        }
        return Outputs{std::move(half)};
    }
    KORVANE_TRY(out, newFloat(outShape));
    float* target = out.mutableData<float>().data();
    if (out.count() == 0) {
        KORVANE_TRY(narrowed, narrowActivated(std::move(out), x.dtype(), call.fusedActivation()));
        return Outputs{std::move(narrowed)};
    }
    if (depthwiseRoad) {
        const Tensor input = x.toFloat32();
        depthwise(input.data<float>().data(), wd, batch, inChannels, g, target);
    } else {
        const Tensor input = x.toFloat32();
        multiplyUnfolded(input.data<float>().data(), wd, nullptr, batch, inChannels, outChannels,
                         groups, g, target);
    }
    addBias(target, bias, batch, outChannels, g.outSize());
    KORVANE_TRY(narrowed, narrowActivated(std::move(out), x.dtype(), call.fusedActivation()));
    return Outputs{std::move(narrowed)};
}

Result<Outputs> runConvTranspose(const OpCall& call) {
    KORVANE_TRY(x, floatInput(call, "x"));
    KORVANE_TRY(weight, floatInput(call, "weight"));
    const auto bias = call.optionalTensor("bias");
    KORVANE_TRY(groups, call.integer("groups", 1));
    if (x.rank() < 3 || x.rank() > 5 || weight.rank() != x.rank()) {
        return fail(call.invalid("x and weight must have rank 3 to 5"));
    }
    const std::int64_t batch = x.dim(0);
    const std::int64_t inChannels = x.dim(1);
    if (groups < 1 || inChannels % groups != 0 || weight.dim(0) != inChannels) {
        return fail(
            call.invalid(fmt::format("weight {} does not fit {} input channels in {} groups",
                                     shapeText(weight.shape()), inChannels, groups)));
    }
    const std::int64_t groupIn = inChannels / groups;
    const std::int64_t groupOut = weight.dim(1);
    const std::int64_t outChannels = groupOut * groups;
    if (bias && bias->count() != outChannels) {
        return fail(call.invalid("bias needs one value per output channel"));
    }
    const std::size_t dims = static_cast<std::size_t>(x.rank() - 2);
    KORVANE_TRY(strides, call.integers("strides", std::vector<std::int64_t>(dims, 1)));
    KORVANE_TRY(dilations, call.integers("dilations", std::vector<std::int64_t>(dims, 1)));
    KORVANE_TRY(padType, call.string("pad_type", "valid"));
    KORVANE_TRY(pad, call.integers("pad", std::vector<std::int64_t>(2 * dims, 0)));
    if (strides.size() != dims || dilations.size() != dims || pad.size() != 2 * dims) {
        return fail(call.invalid("strides, dilations or pad have the wrong length"));
    }
    SpatialWindow window;
    for (std::size_t i = 0; i < dims; ++i) {
        const std::int64_t d = x.shape()[2 + i];
        const std::int64_t k = weight.shape()[2 + i];
        const std::int64_t s = strides[i];
        const std::int64_t dil = dilations[i];
        if (s < 1 || dil < 1 || k < 1 || pad[2 * i] < 0 || pad[2 * i + 1] < 0) {
            return fail(call.invalid("strides, dilations and kernel sizes must be positive"));
        }
        const std::int64_t effective = (k - 1) * dil + 1;
        const std::int64_t natural = (d - 1) * s + effective;
        std::int64_t before = 0;
        std::int64_t size = 0;
        if (padType == "valid") {
            size = natural;
        } else if (padType == "custom") {
            before = pad[2 * i];
            size = natural - pad[2 * i] - pad[2 * i + 1];
        } else if (padType == "same") {
            before = std::max<std::int64_t>(0, natural - d * s) / 2;
            size = d * s;
        } else {
            return fail(call.invalid(fmt::format("unknown pad type \"{}\"", padType)));
        }
        window.input.push_back(d);
        window.kernel.push_back(k);
        window.strides.push_back(s);
        window.dilations.push_back(dil);
        window.before.push_back(before);
        window.after.push_back(0);
        window.output.push_back(size);
    }
    if (call.has("output_shape")) {
        KORVANE_TRY(requested, call.integers("output_shape"));
        // Either the full shape [N, C_out, *D] or just the spatial sizes; the difference from the
        // natural size is taken from the end.
        if (requested.size() == dims + 2) {
            if (requested[0] != batch || requested[1] != outChannels) {
                return fail(call.invalid("output_shape does not match batch and channels"));
            }
            requested.erase(requested.begin(), requested.begin() + 2);
        }
        if (requested.size() != dims) {
            return fail(call.invalid("output_shape has the wrong length"));
        }
        window.output = requested;
    }
    for (const auto size : window.output) {
        if (size < 1) {
            return fail(call.invalid("output size below 1"));
        }
    }
    // col2im runs with input and output swapped: the "input" geometry is x, the "output" the image.
    const Geometry3 g(window);
    Shape outShape = {batch, outChannels};
    outShape.insert(outShape.end(), window.output.begin(), window.output.end());
    KORVANE_TRY(out, newFloat(outShape));
    float* target = out.mutableData<float>().data();
    const Tensor input = x.toFloat32();
    const Tensor kernels = weight.toFloat32();
    const float* xd = input.data<float>().data();
    const float* wd = kernels.data<float>().data();
    const std::int64_t kernelSize = g.kernelSize();
    const std::int64_t inSize = g.inSize();
    const std::int64_t rows = groupOut * kernelSize;
    if (rows > 0 && inSize > 0 && groupIn > 0) {
        const std::int64_t tile = tileWidth(rows, inSize);
        float* col = scratch(rows * tile);
        for (std::int64_t n = 0; n < batch; ++n) {
            for (std::int64_t group = 0; group < groups; ++group) {
                const float* image = xd + (n * inChannels + group * groupIn) * inSize;
                float* result = target + (n * outChannels + group * groupOut) * g.outSize();
                for (std::int64_t p0 = 0; p0 < inSize; p0 += tile) {
                    const std::int64_t p1 = std::min(inSize, p0 + tile);
                    gemm(true, false, rows, p1 - p0, groupIn, 1.0f, wd + group * groupIn * rows,
                         rows, image + p0, inSize, 0.0f, col, p1 - p0);
                    col2im(col, groupOut, g, p0, p1, result);
                }
            }
        }
    }
    addBias(target, bias, batch, outChannels, g.outSize());
    KORVANE_TRY(narrowed, narrowTo(std::move(out), x.dtype()));
    return Outputs{std::move(narrowed)};
}

}  // namespace

void registerConvolutionOps(OpRegistry& registry) {
    registry.add("conv", Opset::iOS15, runConv);
    registry.add("conv_transpose", Opset::iOS15, runConvTranspose);
}

}  // namespace korvane::platform::ml::runtime::ops
