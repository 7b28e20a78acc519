#include "platform/ml/runtime/ops/kernels/gemm.h"

#include <cblas.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "platform/ml/runtime/ops/kernels/half_weight_kernel.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// The instructions a test holds the products to (ScopedHalfWeightRoad), -1 for none.
std::atomic<int> heldRoad{-1};

}  // namespace

HalfWeightInstructions halfWeightRoad() {
    const int held = heldRoad.load(std::memory_order_relaxed);
    return held < 0 ? halfWeightInstructions() : static_cast<HalfWeightInstructions>(held);
}

HalfWeightInstructions halfWeightPanelRoad() {
    const HalfWeightInstructions held = halfWeightRoad();
    return held != HalfWeightInstructions::None ? held : halfWeightInstructions();
}

HalfWeightInstructions halfWeightLeftRoad() {
    const HalfWeightInstructions road = halfWeightRoad();
    return road == HalfWeightInstructions::Avx2 ? HalfWeightInstructions::None : road;
}

ScopedHalfWeightRoad::ScopedHalfWeightRoad(HalfWeightInstructions instructions)
    : previous_(heldRoad.exchange(static_cast<int>(instructions))) {}

ScopedHalfWeightRoad::~ScopedHalfWeightRoad() {
    heldRoad.store(previous_);
}

namespace {

// Products smaller than this run on the calling thread: splitting them costs more than it saves.
constexpr std::int64_t kShareableProduct = std::int64_t{1} << 20;
// Columns (or rows) of C one band holds at least, a multiple of the kernels' register blocks.
constexpr std::int64_t kMinimumBand = 32;

void sgemm(bool transA, bool transB, std::int64_t m, std::int64_t n, std::int64_t k, float alpha,
           const float* a, std::int64_t lda, const float* b, std::int64_t ldb, float beta, float* c,
           std::int64_t ldc) {
    cblas_sgemm(CblasRowMajor, transA ? CblasTrans : CblasNoTrans,
                transB ? CblasTrans : CblasNoTrans, static_cast<blasint>(m),
                static_cast<blasint>(n), static_cast<blasint>(k), alpha, a,
                static_cast<blasint>(lda), b, static_cast<blasint>(ldb), beta, c,
                static_cast<blasint>(ldc));
}

// Band width that gives every thread a few bands (uneven progress under load evens out).
std::int64_t bandFor(std::int64_t extent) {
    const std::int64_t wanted = std::max<std::int64_t>(1, parallelThreadCount() * 3);
    const std::int64_t band = (extent + wanted - 1) / wanted;
    return std::max(kMinimumBand, (band + 15) / 16 * 16);
}

// A float32 product of `values` values in a buffer of the calling thread, kept for its next
// products (a block's, rounded once it is whole): the same memory while the size asked for does
// not grow.
float* threadProduct(std::int64_t values) {
    thread_local std::vector<float> product;
    if (product.size() < static_cast<std::size_t>(values)) {
        product.resize(static_cast<std::size_t>(values));
    }
    return product.data();
}

}  // namespace

void gemm(bool transA, bool transB, std::int64_t m, std::int64_t n, std::int64_t k, float alpha,
          const float* a, std::int64_t lda, const float* b, std::int64_t ldb, float beta, float* c,
          std::int64_t ldc) {
    if (m <= 0 || n <= 0) {
        return;
    }
    if (k <= 0) {
        // No terms: C = beta · C.
        for (std::int64_t i = 0; i < m; ++i) {
            for (std::int64_t j = 0; j < n; ++j) {
                c[i * ldc + j] = beta == 0.0f ? 0.0f : beta * c[i * ldc + j];
            }
        }
        return;
    }
    if (m * n * k < kShareableProduct || parallelThreadCount() == 1) {
        sgemm(transA, transB, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc);
        return;
    }
    if (n >= m) {
        // Bands of C's columns: B's columns (rows when transposed) with them.
        const std::int64_t band = bandFor(n);
        parallelFor((n + band - 1) / band, 1, [&](std::int64_t first, std::int64_t last) {
            for (std::int64_t i = first; i < last; ++i) {
                const std::int64_t j0 = i * band;
                const std::int64_t width = std::min(band, n - j0);
                sgemm(transA, transB, m, width, k, alpha, a, lda, transB ? b + j0 * ldb : b + j0,
                      ldb, beta, c + j0, ldc);
            }
        });
    } else {
        const std::int64_t band = bandFor(m);
        parallelFor((m + band - 1) / band, 1, [&](std::int64_t first, std::int64_t last) {
            for (std::int64_t i = first; i < last; ++i) {
                const std::int64_t i0 = i * band;
                const std::int64_t height = std::min(band, m - i0);
                sgemm(transA, transB, height, n, k, alpha, transA ? a + i0 : a + i0 * lda, lda, b,
                      ldb, beta, c + i0 * ldc, ldc);
            }
        });
    }
}

namespace {

// Calls multiply(j0, count) for bands of W's rows j0 .. j0 + count, one band per thread when the
// product (of `products` multiply-adds) is large enough to share, a whole number of the half-weight
// kernel's panels each. The kernel widens each band as it packs it.
template <class Multiply>
void forEachBand(std::int64_t outFeatures, std::int64_t products, Multiply multiply) {
    const std::int64_t threads = products >= kShareableProduct ? parallelThreadCount() : 1;
    const std::int64_t band =
        std::max(kMinimumBand, ((outFeatures + threads - 1) / threads + 31) / 32 * 32);
    parallelFor((outFeatures + band - 1) / band, 1, [&](std::int64_t first, std::int64_t last) {
        for (std::int64_t i = first; i < last; ++i) {
            const std::int64_t j0 = i * band;
            multiply(j0, std::min(band, outFeatures - j0));
        }
    });
}

// Columns of W's inner dimension one widened block holds at most.
constexpr std::int64_t kWidenedDepth = 512;

// Calls multiply(j0, count, k0, depth, widened) for blocks of a half-precision W[outFeatures, in]
// widened to float32, rows j0 .. j0 + count and columns k0 .. k0 + depth (row stride `depth`), in
// a buffer of the thread that multiplies them: the weight is never copied whole into float32. A
// block's parts of the inner dimension come one after another on one thread, k0 rising from 0,
// and then finish(j0, count). `products` is the size of the whole product, which decides whether
// it is shared among the threads.
template <class Multiply, class Finish>
void forEachWidenedBlock(const Float16* w, std::int64_t outFeatures, std::int64_t in,
                         std::int64_t products, Multiply multiply, Finish finish) {
    // A widened block of W is at most 512 KB, half of a core's L2 cache: the product reads it back
    // from there while it packs it. A wider one spilled to L3 on every block. A wide inner
    // dimension goes by parts, so that a block still holds 256 of W's rows: OpenBLAS packs all of
    // the other operand again for every block of rows, and whole rows of the 5120 inputs of a
    // projection were 16 to a block, the other operand (5 MB) packed 32 times over.
    const std::int64_t depth = std::min(in, kWidenedDepth);
    const std::int64_t block =
        std::max<std::int64_t>(16, (std::int64_t{1} << 17) / depth / 16 * 16);
    // One band per thread: for the narrow products of a layer's weight that packing cost as much
    // as the multiply, and fewer, wider bands pack it once per thread and block.
    const std::int64_t threads = products >= kShareableProduct ? parallelThreadCount() : 1;
    const std::int64_t band =
        std::max(kMinimumBand, ((outFeatures + threads - 1) / threads + 15) / 16 * 16);
    parallelFor((outFeatures + band - 1) / band, 1, [&](std::int64_t first, std::int64_t last) {
        thread_local std::vector<float> widened;
        for (std::int64_t i = first; i < last; ++i) {
            const std::int64_t bandEnd = std::min(outFeatures, (i + 1) * band);
            for (std::int64_t j0 = i * band; j0 < bandEnd; j0 += block) {
                const std::int64_t count = std::min(block, bandEnd - j0);
                for (std::int64_t k0 = 0; k0 < in; k0 += depth) {
                    const std::int64_t part = std::min(depth, in - k0);
                    const auto values = static_cast<std::size_t>(count * part);
                    if (widened.size() < values) {
                        widened.resize(values);
                    }
                    // A block of whole rows is one run of memory to widen, a part of them a run
                    // a row.
                    const std::int64_t run = part == in ? count * in : part;
                    for (std::int64_t r = 0; r < count * part; r += run) {
                        const std::int64_t row = j0 + r / part;
                        convertToFloat32(
                            std::span(w + row * in + k0, static_cast<std::size_t>(run)),
                            std::span(widened.data() + r, static_cast<std::size_t>(run)));
                    }
                    multiply(j0, count, k0, part, static_cast<const float*>(widened.data()));
                }
                finish(j0, count);
            }
        }
    });
}

// No work once a block's parts are multiplied.
void nothingToFinish(std::int64_t, std::int64_t) {}

// No rounding of a band multiplied into C.
void nothingToNarrow(std::int64_t, std::int64_t, std::int64_t, std::int64_t, float*, std::int64_t) {
}

// A half-precision operand widened whole to float32 for OpenBLAS, a part by each of the pool's
// threads, into memory that is not cleared first. Cleared and widened on the calling thread
// alone, the operands and whole float32 products of an encoder's linears took about 15% of that
// thread's time in a four-thread pass, while the other threads waited.
std::unique_ptr<float[]> widenedOnPool(const Float16* values, std::int64_t count) {
    auto widened = std::make_unique_for_overwrite<float[]>(static_cast<std::size_t>(count));
    parallelFor(count, std::int64_t{1} << 15, [&](std::int64_t begin, std::int64_t end) {
        const auto n = static_cast<std::size_t>(end - begin);
        convertToFloat32(std::span(values + begin, n), std::span(widened.get() + begin, n));
    });
    return widened;
}

// Columns of the inner dimension whose packing of A threads share at once: eight of the kernel's
// depth blocks (about 2 MB of packed A for 250 rows, so a feed-forward layer's 2048 inputs are
// one part), and a wide product (the 5120 inputs of a projection after subsampling) does not hold
// 5 MB of it.
constexpr std::int64_t kSharedDepth = 2048;

// A[rows, in] as multiplySharingRows packs it: packTiles(r0, count, d0, depth, tile0, tile1,
// packed) packs tiles [tile0, tile1) of the rows r0 .. r0 + count as an A of their own, columns
// d0 .. d0 + depth. A row-major A (float32 or fp16):
template <class T>
auto rowMajorTiles(HalfWeightInstructions instructions, const T* a, std::int64_t in) {
    return [=](std::int64_t r0, std::int64_t count, std::int64_t d0, std::int64_t depth,
               std::int64_t tile0, std::int64_t tile1, float* packed) {
        packRowTiles(instructions, a + r0 * in + d0, in, count, depth, tile0, tile1, packed);
    };
}

// Packed rows of A in a buffer of the calling thread, kept for its next products.
float* threadPackedRows(HalfWeightInstructions instructions, std::int64_t rows, std::int64_t in) {
    thread_local std::vector<float> packed;
    const auto size = static_cast<std::size_t>(packedRowsSize(instructions, rows, in));
    if (packed.size() < size) {
        packed.resize(size);
    }
    return packed.data();
}

// C[rows, outFeatures] = A · Wᵀ + beta · C with the half-weight kernel, A (float32 or fp16)
// packed by packTiles. A wide inner dimension goes by parts of kSharedDepth columns, each adding
// to C. With a null `c` (and `in` at most kSharedDepth) each band of C's rows r0 .. r0 + count and
// columns j0 .. j0 + width is multiplied into a buffer of its thread and handed to finish(r0,
// count, j0, width, band, ldb), which may change it, while it is still in the core's cache.
//
// A product large enough to share goes one of two ways:
// - On AVX2 over panels, with at most kSharedDepth inputs, each thread takes chunks of whole tiles
//   of A's rows, packs them into a buffer of its own and multiplies them with all of W. The tiles
//   read the panels in half precision as they meet them, so a few rows cost no more of W than all
//   of them; each thread writes and reads only its own packing. (A packing shared by all threads
//   cost each of them three times the time to write at four threads, and to read back from the
//   other cores' caches in every band: the 512-wide layers ran 2.4-2.9x faster on four threads than
//   on one, 3.0-3.5x in chunks of rows.) Not when finish() writes C's rows as the output's columns
//   (`transposed`): a chunk's few rows then share every cache line of the output with the next
//   chunk's.
// - Elsewhere the kernel widens W block by block, which pays only over many rows: A is packed
//   once, its tiles shared out among the threads, into a buffer of the calling thread that every
//   band of W then reads, four bands per thread, so a thread the machine holds back leaves less
//   for the others to wait on. (Packing A in each band instead cost every thread the whole of A,
//   and held the bands to one per thread.)
template <class PackTiles, class Finish>
void multiplySharingRows(HalfWeightInstructions instructions, PackTiles packTiles, HalfWeight w,
                         float beta, float* c, std::int64_t rows, std::int64_t outFeatures,
                         std::int64_t in, Finish finish, bool transposed = false) {
    const std::int64_t part = std::min(in, kSharedDepth);
    const bool share = rows * outFeatures * in >= kShareableProduct && parallelThreadCount() > 1;
    // Four bands per thread: the encoder's widths (512, 1024, 2048) then split into equal bands
    // of whole panels (three per thread left one thread a band more than the others on the
    // 2048-wide layers), and a thread the machine holds back leaves a quarter of its share to the
    // others, not half. Every band reads the packed A whole whatever its width, so narrower
    // bands cost no more of it (two a thread were as fast on a quiet machine, and up to a fifth
    // slower in passes run beside another).
    const std::int64_t wanted = share ? parallelThreadCount() * 4 : 1;
    const std::int64_t band =
        std::max(kMinimumBand, ((outFeatures + wanted - 1) / wanted + 31) / 32 * 32);
    // Band j0 of the rows r0 .. r0 + count packed at `packed`, over the part from column d0.
    const auto multiplyBand = [&](const float* packed, std::int64_t count, std::int64_t j0,
                                  std::int64_t width, std::int64_t d0, std::int64_t depth,
                                  float partBeta, float* target, std::int64_t ldc) {
        if (w.inPanels) {
            multiplyPackedHalfWeightPanels(instructions, packed, count, depth, w.values,
                                           outFeatures, in, j0, d0, width, partBeta, target, ldc);
        } else {
            multiplyPackedHalfWeight(instructions, packed, count, depth, w.values + j0 * in + d0,
                                     in, width, partBeta, target, ldc);
        }
    };
    // Bands j0 of rows r0 .. r0 + count, packed at `packed`, for the part from column d0.
    const auto multiplyBands = [&](const float* packed, std::int64_t r0, std::int64_t count,
                                   std::int64_t firstBand, std::int64_t lastBand, std::int64_t d0,
                                   std::int64_t depth) {
        const float partBeta = d0 == 0 ? beta : 1.0f;
        for (std::int64_t i = firstBand; i < lastBand; ++i) {
            const std::int64_t j0 = i * band;
            const std::int64_t width = std::min(band, outFeatures - j0);
            if (c != nullptr) {
                multiplyBand(packed, count, j0, width, d0, depth, partBeta,
                             c + r0 * outFeatures + j0, outFeatures);
                continue;
            }
            if (w.inPanels) {
                // Each block of the band finished from the kernel's own block buffer, in L2.
                struct Band {
                    Finish* finish;
                    std::int64_t r0;
                    std::int64_t j0;
                } at{&finish, r0, j0};
                const HalfWeightBlockSink sink{
                    [](void* context, std::int64_t r, std::int64_t n, std::int64_t j,
                       std::int64_t columns, float* block, std::int64_t ldb) {
                        const auto& band = *static_cast<const Band*>(context);
                        (*band.finish)(band.r0 + r, n, band.j0 + j, columns, block, ldb);
                    },
                    &at};
                multiplyPackedHalfWeightPanelsInto(instructions, packed, count, depth, w.values,
                                                   outFeatures, in, j0, d0, width, sink);
                continue;
            }
            float* product = threadProduct(count * width);
            multiplyBand(packed, count, j0, width, d0, depth, 0.0f, product, width);
            finish(r0, count, j0, width, product, width);
        }
    };
    const std::int64_t bands = (outFeatures + band - 1) / band;
    const std::int64_t tiles = packedRowTiles(instructions, rows);
    if (share && w.inPanels && instructions == HalfWeightInstructions::Avx2 && in <= kSharedDepth &&
        !transposed) {
        const std::int64_t tileRows = packedTileRows(instructions);
        parallelFor(tiles, 1, [&](std::int64_t first, std::int64_t last) {
            const std::int64_t r0 = first * tileRows;
            const std::int64_t count = std::min(rows, last * tileRows) - r0;
            float* packed = threadPackedRows(instructions, count, in);
            packTiles(r0, count, 0, in, 0, last - first, packed);
            multiplyBands(packed, r0, count, 0, bands, 0, in);
        });
        return;
    }
    float* packed = threadPackedRows(instructions, rows, part);
    for (std::int64_t d0 = 0; d0 < in; d0 += part) {
        const std::int64_t depth = std::min(part, in - d0);
        parallelFor(tiles, share ? 1 : tiles, [&](std::int64_t first, std::int64_t last) {
            packTiles(0, rows, d0, depth, first, last, packed);
        });
        parallelFor(bands, share ? 1 : bands, [&](std::int64_t first, std::int64_t last) {
            multiplyBands(packed, 0, rows, first, last, d0, depth);
        });
    }
}

}  // namespace

namespace {

// The road a product of `w` takes: panels are only laid out where the kernel runs.
HalfWeightInstructions roadFor(const HalfWeight& w) {
    return w.inPanels ? halfWeightPanelRoad() : halfWeightRoad();
}

}  // namespace

void gemmHalfWeight(const float* a, HalfWeight w, float beta, float* c, std::int64_t rows,
                    std::int64_t outFeatures, std::int64_t in) {
    if (rows <= 0 || outFeatures <= 0 || in <= 0) {
        return;
    }
    if (const HalfWeightInstructions instructions = roadFor(w);
        instructions != HalfWeightInstructions::None) {
        multiplySharingRows(instructions, rowMajorTiles(instructions, a, in), w, beta, c, rows,
                            outFeatures, in, nothingToNarrow);
        return;
    }
    forEachWidenedBlock(
        w.values, outFeatures, in, rows * outFeatures * in,
        [&](std::int64_t j0, std::int64_t count, std::int64_t k0, std::int64_t depth,
            const float* widened) {
            sgemm(false, true, rows, count, depth, 1.0f, a + k0, in, widened, depth,
                  k0 == 0 ? beta : 1.0f, c + j0, outFeatures);
        },
        nothingToFinish);
}

void gemmHalfWeight(const Float16* a, HalfWeight w, float beta, float* c, std::int64_t rows,
                    std::int64_t outFeatures, std::int64_t in) {
    if (rows <= 0 || outFeatures <= 0 || in <= 0) {
        return;
    }
    if (const HalfWeightInstructions instructions = roadFor(w);
        instructions != HalfWeightInstructions::None) {
        multiplySharingRows(instructions, rowMajorTiles(instructions, a, in), w, beta, c, rows,
                            outFeatures, in, nothingToNarrow);
        return;
    }
    const auto widened = widenedOnPool(a, rows * in);
    gemmHalfWeight(widened.get(), w, beta, c, rows, outFeatures, in);
}

void gemmHalfWeightNarrowed(const Float16* a, HalfWeight w, const float* bias, Float16* out,
                            std::int64_t rows, std::int64_t outFeatures, std::int64_t in,
                            FusedActivation activation) {
    if (rows <= 0 || outFeatures <= 0) {
        return;
    }
    // One row of the product (sums, then the bias) rounded to half precision, activated.
    const auto narrowRow = [&](const float* values, std::int64_t j0, std::int64_t count,
                               Float16* target) {
        narrowBiasedActivated(values, bias != nullptr ? bias + j0 : nullptr, nullptr, target,
                              static_cast<std::size_t>(count), activation);
    };
    const HalfWeightInstructions instructions = roadFor(w);
    if (instructions != HalfWeightInstructions::None && in > 0 && in <= kSharedDepth) {
        multiplySharingRows(instructions, rowMajorTiles(instructions, a, in), w, 0.0f, nullptr,
                            rows, outFeatures, in,
                            [&](std::int64_t r0, std::int64_t count, std::int64_t j0,
                                std::int64_t width, float* band, std::int64_t ldb) {
                                for (std::int64_t r = 0; r < count; ++r) {
                                    narrowRow(band + r * ldb, j0, width,
                                              out + (r0 + r) * outFeatures + j0);
                                }
                            });
        return;
    }
    if (instructions == HalfWeightInstructions::None && in > 0) {
        // Without the kernel: A widened whole, and each block of W's rows multiplied by OpenBLAS
        // into a buffer of its thread and rounded there, while it is in the core's cache (the
        // sums of gemmHalfWeight: OpenBLAS's do not depend on where C lies).
        const auto widened = widenedOnPool(a, rows * in);
        forEachWidenedBlock(
            w.values, outFeatures, in, rows * outFeatures * in,
            [&](std::int64_t, std::int64_t count, std::int64_t k0, std::int64_t depth,
                const float* block) {
                sgemm(false, true, rows, count, depth, 1.0f, widened.get() + k0, in, block, depth,
                      k0 == 0 ? 0.0f : 1.0f, threadProduct(rows * count), count);
            },
            [&](std::int64_t j0, std::int64_t count) {
                const float* product = threadProduct(rows * count);
                for (std::int64_t r = 0; r < rows; ++r) {
                    narrowRow(product + r * count, j0, count, out + r * outFeatures + j0);
                }
            });
        return;
    }
    // Otherwise (an inner dimension wider than the kernel's shared part, or none) the whole
    // product in float32, narrowed a row at a time.
    std::vector<float> product(static_cast<std::size_t>(rows * outFeatures), 0.0f);
    gemmHalfWeight(a, w, 0.0f, product.data(), rows, outFeatures, in);
    parallelFor(rows, std::max<std::int64_t>(1, 16384 / outFeatures),
                [&](std::int64_t first, std::int64_t last) {
                    for (std::int64_t r = first; r < last; ++r) {
                        narrowRow(product.data() + r * outFeatures, 0, outFeatures,
                                  out + r * outFeatures);
                    }
                });
}

void gemmHalfWeightLeft(const Float16* w, const float* b, float* c, std::int64_t outFeatures,
                        std::int64_t in, std::int64_t columns) {
    if (columns <= 0 || outFeatures <= 0 || in <= 0) {
        return;
    }
    if (const HalfWeightInstructions instructions = halfWeightLeftRoad();
        instructions != HalfWeightInstructions::None) {
        forEachBand(outFeatures, columns * outFeatures * in,
                    [&](std::int64_t j0, std::int64_t count) {
                        multiplyHalfWeightLeft(instructions, w + j0 * in, count, in, b, columns,
                                               c + j0 * columns);
                    });
        return;
    }
    forEachWidenedBlock(
        w, outFeatures, in, columns * outFeatures * in,
        [&](std::int64_t j0, std::int64_t count, std::int64_t k0, std::int64_t depth,
            const float* widened) {
            sgemm(false, false, count, columns, depth, 1.0f, widened, depth, b + k0 * columns,
                  columns, k0 == 0 ? 0.0f : 1.0f, c + j0 * columns, columns);
        },
        nothingToFinish);
}

void gemmHalfWeightLeftPart(const Float16* w, std::int64_t ldw, const float* b, float* c,
                            std::int64_t outFeatures, std::int64_t in, std::int64_t columns,
                            bool accumulate) {
    const HalfWeightInstructions instructions = halfWeightLeftRoad();
    if (columns <= 0 || outFeatures <= 0 || in <= 0 ||
        instructions == HalfWeightInstructions::None) {
        return;
    }
    forEachBand(outFeatures, columns * outFeatures * in, [&](std::int64_t j0, std::int64_t count) {
        multiplyHalfWeightLeftPart(instructions, w + j0 * ldw, ldw, count, in, b, columns,
                                   c + j0 * columns, accumulate);
    });
}

void gemmHalfWeightLeftPanels(const Float16* w, std::int64_t ldw, const float* panels, float* c,
                              std::int64_t outFeatures, std::int64_t in, std::int64_t columns,
                              bool accumulate) {
    const HalfWeightInstructions instructions = halfWeightLeftRoad();
    if (columns <= 0 || outFeatures <= 0 || in <= 0 ||
        instructions == HalfWeightInstructions::None) {
        return;
    }
    forEachBand(outFeatures, columns * outFeatures * in, [&](std::int64_t j0, std::int64_t count) {
        multiplyHalfWeightLeftPanels(instructions, w + j0 * ldw, ldw, count, in, panels, columns,
                                     c + j0 * columns, accumulate);
    });
}

void gemmHalfWeightLeftNarrowed(HalfWeight w, const Float16* b, const float* bias, Float16* out,
                                std::int64_t outFeatures, std::int64_t in, std::int64_t columns,
                                FusedActivation activation) {
    if (columns <= 0 || outFeatures <= 0) {
        return;
    }
    // One row of the product (its sums, then the bias) rounded to half precision, activated.
    const auto narrowRow = [&](const float* values, std::int64_t row) {
        narrowBiasedActivated(values, nullptr, bias != nullptr ? bias + row : nullptr,
                              out + row * columns, static_cast<std::size_t>(columns), activation);
    };
    if (w.inPanels && in > 0 && in <= kSharedDepth) {
        // Cᵀ = Bᵀ · Wᵀ, a linear layer's product over the image's columns: the weight's panels
        // meet the tiles of Bᵀ as a linear's do, and each band of Cᵀ is turned back into rows of
        // C as it is rounded.
        const HalfWeightInstructions instructions = halfWeightPanelRoad();
        multiplySharingRows(
            instructions,
            [&](std::int64_t r0, std::int64_t count, std::int64_t d0, std::int64_t depth,
                std::int64_t tile0, std::int64_t tile1, float* packed) {
                packTransposedRowTiles(instructions, b + d0 * columns + r0, columns, count, depth,
                                       tile0, tile1, packed);
            },
            w, 0.0f, nullptr, columns, outFeatures, in,
            [&](std::int64_t r0, std::int64_t count, std::int64_t j0, std::int64_t width,
                float* band, std::int64_t ldb) {
                narrowTransposedBiasedActivated(band, ldb, count, width,
                                                bias != nullptr ? bias + j0 : nullptr,
                                                out + j0 * columns + r0, columns, activation);
            },
            true);
        return;
    }
    if (w.inPanels) {
        // A part of the inner dimension no wider than kSharedDepth is all the shared road
        // multiplies at once; a wider weight is read back in rows (no model seen has one).
        std::vector<Float16> rows(static_cast<std::size_t>(outFeatures * in));
        unpackHalfWeightPanels(w.values, outFeatures, in, rows.data());
        gemmHalfWeightLeftNarrowed(rows.data(), b, bias, out, outFeatures, in, columns, activation);
        return;
    }
    const Float16* weight = w.values;
    const HalfWeightInstructions instructions = halfWeightLeftRoad();
    if (instructions != HalfWeightInstructions::None && in > 0) {
        forEachBand(outFeatures, columns * outFeatures * in,
                    [&](std::int64_t j0, std::int64_t count) {
                        float* product = threadProduct(count * columns);
                        multiplyHalfWeightLeft(instructions, weight + j0 * in, count, in, b,
                                               columns, product);
                        for (std::int64_t r = 0; r < count; ++r) {
                            narrowRow(product + r * columns, j0 + r);
                        }
                    });
        return;
    }
    if (in > 0) {
        // Elsewhere B is widened whole, and each block of W's rows is multiplied by OpenBLAS into
        // a buffer of its thread and rounded there (the sums of gemmHalfWeightLeft).
        const auto widened = widenedOnPool(b, in * columns);
        forEachWidenedBlock(
            weight, outFeatures, in, columns * outFeatures * in,
            [&](std::int64_t, std::int64_t count, std::int64_t k0, std::int64_t depth,
                const float* block) {
                sgemm(false, false, count, columns, depth, 1.0f, block, depth,
                      widened.get() + k0 * columns, columns, k0 == 0 ? 0.0f : 1.0f,
                      threadProduct(count * columns), columns);
            },
            [&](std::int64_t j0, std::int64_t count) {
                const float* product = threadProduct(count * columns);
                for (std::int64_t r = 0; r < count; ++r) {
                    narrowRow(product + r * columns, j0 + r);
                }
            });
        return;
    }
    // No inner dimension: the bias alone.
    const std::vector<float> zeros(static_cast<std::size_t>(columns), 0.0f);
    for (std::int64_t r = 0; r < outFeatures; ++r) {
        narrowRow(zeros.data(), r);
    }
}

}  // namespace korvane::platform::ml::runtime::ops
