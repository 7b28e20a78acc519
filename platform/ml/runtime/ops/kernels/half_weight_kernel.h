#pragma once

// Matrix products with a half-precision weight, C = A · Wᵀ and C = W · B, whose weight is widened
// to float32 while it is packed for the multiplying loop: a block of W is read once from its fp16
// storage into a small panel buffer of the calling thread, and no widened copy of W (nor of a
// block of it) is handed to a second library that would pack it again. Written for AVX-512 and
// for AVX2 with FMA and F16C; on other processors halfWeightInstructions() is None and the caller
// takes another road (OpenBLAS on widened blocks). On AVX2 a weight laid out as panels at load is
// read in half precision by the register tiles themselves, with no block buffer between; there
// the convolutions' products with W on the left ran slower than OpenBLAS's, and the runtime does
// not take them (gemm.h, halfWeightLeftRoad). Internal to the kernels (ops/gemm.cpp).

#include <cstdint>

#include "platform/ml/float16.h"

namespace korvane::platform::ml::runtime::ops {

enum class HalfWeightInstructions { None, Avx2, Avx512 };

// Columns of the inner dimension the kernel packs and sums at once, in order. A product cut into
// parts of the inner dimension at multiples of this, the first part written to C and the others
// added to it, has the sums of the uncut product, bit for bit.
inline constexpr std::int64_t kHalfWeightDepthBlock = 256;
// B's packed form on both roads, for callers that write it themselves: panels of this many
// columns, panels[(j / 32 · 32) · depth + k · 32 + j % 32] = B[k, j], the last panel's columns
// past B's filled with zeros; one block holds at most kHalfWeightColumnBlock columns.
inline constexpr std::int64_t kHalfWeightPanelColumns = 32;
inline constexpr std::int64_t kHalfWeightColumnBlock = 256;

// The widest instructions this processor runs the kernel with (checked once).
HalfWeightInstructions halfWeightInstructions();

// Whether this processor runs the kernel with `instructions` (None: always), for tests that run
// every form the processor has.
bool processorRuns(HalfWeightInstructions instructions);

// C[rows, count] = A[rows, in] · W[count, in]ᵀ + beta · C on the calling thread, for row-major
// A (row stride `in`), W (row stride `in`) and C (row stride `ldc`). beta 0 ignores C's previous
// contents. `instructions` is halfWeightInstructions(), not None.
void multiplyHalfWeight(HalfWeightInstructions instructions, const float* a, std::int64_t rows,
                        std::int64_t in, const Float16* w, std::int64_t count, float beta, float* c,
                        std::int64_t ldc);

// The same product for a half-precision A, widened as its tiles are packed: the values are
// those of the float32 form given A widened first.
void multiplyHalfWeight(HalfWeightInstructions instructions, const Float16* a, std::int64_t rows,
                        std::int64_t in, const Float16* w, std::int64_t count, float beta, float* c,
                        std::int64_t ldc);

// The same product in two steps, for threads that share one packing of A among bands of W:
// A[rows, in] (row stride lda) packed takes packedRowsSize floats, in packedRowTiles tiles that
// packRowTiles packs (tiles [tile0, tile1), any thread any range); multiplyPackedHalfWeight then
// multiplies the packed A with W[count, in] (row stride ldw) as multiplyHalfWeight does. A part
// of the inner dimension is a product of its own: A and W from its first column, `in` its width.
std::int64_t packedRowsSize(HalfWeightInstructions instructions, std::int64_t rows,
                            std::int64_t in);
std::int64_t packedRowTiles(HalfWeightInstructions instructions, std::int64_t rows);
// The rows of A one tile holds: tile t starts at row t · packedTileRows.
std::int64_t packedTileRows(HalfWeightInstructions instructions);
void packRowTiles(HalfWeightInstructions instructions, const float* a, std::int64_t lda,
                  std::int64_t rows, std::int64_t in, std::int64_t tile0, std::int64_t tile1,
                  float* packed);
void packRowTiles(HalfWeightInstructions instructions, const Float16* a, std::int64_t lda,
                  std::int64_t rows, std::int64_t in, std::int64_t tile0, std::int64_t tile1,
                  float* packed);
// packRowTiles for an A given as its transpose B[in, rows] (row stride ldb): a convolution's
// image (half precision, a unit kernel's) or unfolded image (float32), whose positions are the
// product's rows.
void packTransposedRowTiles(HalfWeightInstructions instructions, const Float16* b, std::int64_t ldb,
                            std::int64_t rows, std::int64_t in, std::int64_t tile0,
                            std::int64_t tile1, float* packed);
void packTransposedRowTiles(HalfWeightInstructions instructions, const float* b, std::int64_t ldb,
                            std::int64_t rows, std::int64_t in, std::int64_t tile0,
                            std::int64_t tile1, float* packed);
void multiplyPackedHalfWeight(HalfWeightInstructions instructions, const float* packed,
                              std::int64_t rows, std::int64_t in, const Float16* w,
                              std::int64_t ldw, std::int64_t count, float beta, float* c,
                              std::int64_t ldc);

// W[count, in] laid out once, while a model loads, as the panels the kernel multiplies, and
// still in half precision (the same number of values, the last panel's rows padded with zeros):
// panels of kHalfWeightPanelColumns rows over one depth block (kHalfWeightDepthBlock columns, the
// last one narrower), each column of a panel contiguous; block after block of the inner
// dimension, and in each the panels in order, so that the kernel's blocks of W (whole panels
// over one depth block) are each one run of memory, which a product only widens into the
// thread's block buffer, with no transpose on every call. The value W[r, k] is at
// halfWeightPanelOffset(count, in, r, p0) + (k - p0) · 32 + r % 32, p0 the start of k's depth
// block. Plain code, any processor; panels [panel0, panel1) at a time, so threads may share the
// work.
std::int64_t halfWeightPanelsSize(std::int64_t count, std::int64_t in);
std::int64_t halfWeightPanelOffset(std::int64_t count, std::int64_t in, std::int64_t row,
                                   std::int64_t column);
void packHalfWeightPanels(const Float16* w, std::int64_t count, std::int64_t in,
                          std::int64_t panel0, std::int64_t panel1, Float16* panels);

// The row-major W[count, in] back from its panels, for a road that does not read them.
void unpackHalfWeightPanels(const Float16* panels, std::int64_t count, std::int64_t in, Float16* w);

// multiplyPackedHalfWeight with W[weightCount, weightIn] given as its panels: the product of
// rows row0 .. row0 + count (row0 a multiple of 32) and columns column0 .. column0 + in (column0
// a multiple of kHalfWeightDepthBlock). The sums are those of the row-major form, bit for bit.
void multiplyPackedHalfWeightPanels(HalfWeightInstructions instructions, const float* packed,
                                    std::int64_t rows, std::int64_t in, const Float16* panels,
                                    std::int64_t weightCount, std::int64_t weightIn,
                                    std::int64_t row0, std::int64_t column0, std::int64_t count,
                                    float beta, float* c, std::int64_t ldc);

// Takes the finished blocks of a product's sums: rows r0 .. r0 + count and columns j0 .. j0 +
// width of the product (counted from its first row and column), the value of (r, j) at
// block[(r - r0) · ldb + j - j0], which take may change.
struct HalfWeightBlockSink {
    void (*take)(void* context, std::int64_t r0, std::int64_t count, std::int64_t j0,
                 std::int64_t width, float* block, std::int64_t ldb);
    void* context;
};

// multiplyPackedHalfWeightPanels with beta 0 (`instructions` not None) whose sums go to `sink` a
// block at a time, at most halfWeightRowBlock(halfWeightBlocks(), rows) rows by
// halfWeightBlocks().columns columns (half_weight_blocks.h), from a buffer of the calling thread,
// rather than into a C: each block is finished while it is in the core's cache. The sums are
// those of multiplyPackedHalfWeightPanels.
void multiplyPackedHalfWeightPanelsInto(HalfWeightInstructions instructions, const float* packed,
                                        std::int64_t rows, std::int64_t in, const Float16* panels,
                                        std::int64_t weightCount, std::int64_t weightIn,
                                        std::int64_t row0, std::int64_t column0, std::int64_t count,
                                        const HalfWeightBlockSink& sink);

// C[rows, columns] = W[rows, in] · B[in, columns] on the calling thread, for row-major W (row
// stride `in`), B and C (row stride `columns`): a unit-kernel convolution's weight, image and
// output. `instructions` as above.
void multiplyHalfWeightLeft(HalfWeightInstructions instructions, const Float16* w,
                            std::int64_t rows, std::int64_t in, const float* b,
                            std::int64_t columns, float* c);

// The same for a half-precision B (a converted model's image), widened as its panels are packed.
void multiplyHalfWeightLeft(HalfWeightInstructions instructions, const Float16* w,
                            std::int64_t rows, std::int64_t in, const Float16* b,
                            std::int64_t columns, float* c);

// C[rows, columns] (+)= W[rows, in] · B[in, columns] for a part of a wider weight's inner
// dimension: W's rows `ldw` apart; with `accumulate` the product is added to C, else written
// over it.
void multiplyHalfWeightLeftPart(HalfWeightInstructions instructions, const Float16* w,
                                std::int64_t ldw, std::int64_t rows, std::int64_t in,
                                const float* b, std::int64_t columns, float* c, bool accumulate);

// The same with B already packed as panels (see kHalfWeightPanelColumns), in <=
// kHalfWeightDepthBlock and columns <= kHalfWeightColumnBlock: B is read as it stands.
void multiplyHalfWeightLeftPanels(HalfWeightInstructions instructions, const Float16* w,
                                  std::int64_t ldw, std::int64_t rows, std::int64_t in,
                                  const float* panels, std::int64_t columns, float* c,
                                  bool accumulate);

}  // namespace korvane::platform::ml::runtime::ops
