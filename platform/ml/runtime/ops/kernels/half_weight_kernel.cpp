#include "platform/ml/runtime/ops/kernels/half_weight_kernel.h"

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ml/runtime/ops/kernels/half_weight_blocks.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace korvane::platform::ml::runtime::ops {

std::int64_t halfWeightPanelsSize(std::int64_t count, std::int64_t in) {
    return (count + kHalfWeightPanelColumns - 1) / kHalfWeightPanelColumns *
           kHalfWeightPanelColumns * in;
}

std::int64_t halfWeightPanelOffset(std::int64_t count, std::int64_t in, std::int64_t row,
                                   std::int64_t column) {
    const std::int64_t padded = halfWeightPanelsSize(count, 1);
    const std::int64_t depth = std::min(kHalfWeightDepthBlock, in - column);
    return column * padded + row / kHalfWeightPanelColumns * depth * kHalfWeightPanelColumns;
}

namespace {

// packHalfWeightPanels value by value.
void packPanelsPlainly(const Float16* w, std::int64_t count, std::int64_t in, std::int64_t panel0,
                       std::int64_t panel1, Float16* panels) {
    constexpr std::int64_t kPanel = kHalfWeightPanelColumns;
    for (std::int64_t panel = panel0; panel < panel1; ++panel) {
        for (std::int64_t p0 = 0; p0 < in; p0 += kHalfWeightDepthBlock) {
            const std::int64_t depth = std::min(kHalfWeightDepthBlock, in - p0);
            Float16* target = panels + halfWeightPanelOffset(count, in, panel * kPanel, p0);
            // A row at a time: its values go kPanel apart in the block (16 KB, in L1).
            for (std::int64_t j = 0; j < kPanel; ++j) {
                const std::int64_t row = panel * kPanel + j;
                for (std::int64_t k = 0; k < depth; ++k)
                    target[k * kPanel + j] = row < count ? w[row * in + p0 + k] : Float16{};
            }
        }
    }
}

}  // namespace

void unpackHalfWeightPanels(const Float16* panels, std::int64_t count, std::int64_t in,
                            Float16* w) {
    constexpr std::int64_t kPanel = kHalfWeightPanelColumns;
    for (std::int64_t p0 = 0; p0 < in; p0 += kHalfWeightDepthBlock) {
        const std::int64_t depth = std::min(kHalfWeightDepthBlock, in - p0);
        for (std::int64_t row = 0; row < count; ++row) {
            const Float16* source =
                panels + halfWeightPanelOffset(count, in, row, p0) + row % kPanel;
            for (std::int64_t k = 0; k < depth; ++k)
                w[row * in + p0 + k] = source[k * kPanel];
        }
    }
}

#if defined(__x86_64__)

namespace half_weight_kernel {

// The blocks packed at once: kDepth columns of the inner dimension, of up to kRowBlock rows of A
// (252 KB; a 10 s encoder's 250 frames are one block, so each block of W is packed once) and
// kWeightBlock rows of W (256 KB). Both stay in L2 while the tiles pass over them, and one weight
// panel (32 KB) stays in L1 while every tile of A meets it. Depth 256 multiplied a few percent
// faster than 128. These are the largest blocks: products A · Wᵀ take theirs from
// halfWeightBlocks(), smaller where L2 is (half_weight_blocks.h); W · B keeps these.
constexpr std::int64_t kDepth = kHalfWeightDepthBlock;
constexpr std::int64_t kRowBlock = 252;
constexpr std::int64_t kWeightBlock = 256;

// How a tile's sums meet C: written over it, added to beta · C, or added to C.
enum class Update { Store, Scale, Add };

// Packs A[rows, depth] (row stride lda) as tiles of TileRows rows, each column of a tile
// contiguous: packed[(tile · depth + k) · TileRows + r] = A[tile · TileRows + r, k].
template <std::int64_t TileRows>
void packRows(const float* a, std::int64_t lda, std::int64_t rows, std::int64_t depth,
              float* packed) {
    for (std::int64_t i0 = 0; i0 < rows; i0 += TileRows) {
        const std::int64_t height = std::min(TileRows, rows - i0);
        float* tile = packed + i0 * depth;
        for (std::int64_t r = 0; r < height; ++r) {
            const float* row = a + (i0 + r) * lda;
            for (std::int64_t k = 0; k < depth; ++k) {
                tile[k * TileRows + r] = row[k];
            }
        }
    }
}

// Packs one tile of A (its first min(TileRows, rows) rows, of the `rows` it has from here) given
// as its transpose B[depth, rows] (row stride ldb), as packRows lays out a tile, rows past A's
// zero.
template <std::int64_t TileRows>
void packTransposedRows(const float* b, std::int64_t ldb, std::int64_t rows, std::int64_t depth,
                        float* packed) {
    const std::int64_t height = std::min(TileRows, rows);
    for (std::int64_t k = 0; k < depth; ++k) {
        const float* source = b + k * ldb;
        float* column = packed + k * TileRows;
        // A whole tile's run is a few moves of a known size (a library copy per run took as
        // long as the unfolding).
        for (std::int64_t r = 0; r < TileRows; ++r) {
            column[r] = r < height ? source[r] : 0.0f;
        }
    }
}

// ---- AVX-512: a register tile of 12 rows of A by 32 columns of C (two vectors a row), whose 24
// accumulators, two weight vectors and one broadcast of A take 27 of the 32 vector registers.
namespace avx512 {

constexpr std::int64_t kTileRows = 12;
constexpr std::int64_t kPanel = 32;

// Every lane: the zero-masked forms of the shuffles and conversions, whose plain forms start from
// an undefined register that GCC 12 warns of.
constexpr __mmask16 kAll = 0xffff;

// Turns sixteen rows of sixteen floats into sixteen columns, in registers.
__attribute__((target("avx512f"))) inline void transpose16(__m512 v[16]) {
    __m512 t[16];
    for (int i = 0; i < 16; i += 2) {
        t[i] = _mm512_maskz_unpacklo_ps(kAll, v[i], v[i + 1]);
        t[i + 1] = _mm512_maskz_unpackhi_ps(kAll, v[i], v[i + 1]);
    }
    // In each 128-bit lane, t[i] and t[i + 1] (i even) hold columns 0-1 and 2-3 of rows i, i+1.
    __m512 u[16];
    for (int q = 0; q < 16; q += 4) {
        u[q] = _mm512_maskz_shuffle_ps(kAll, t[q], t[q + 2], 0x44);
        u[q + 1] = _mm512_maskz_shuffle_ps(kAll, t[q], t[q + 2], 0xEE);
        u[q + 2] = _mm512_maskz_shuffle_ps(kAll, t[q + 1], t[q + 3], 0x44);
        u[q + 3] = _mm512_maskz_shuffle_ps(kAll, t[q + 1], t[q + 3], 0xEE);
    }
    // u[q + c] holds, in lane l, column 4l + c of rows q..q+3. Gather the lanes: w[c] and
    // w[8 + c] hold lanes 0 and 2 of rows 0-7 and of rows 8-15, w[4 + c] and w[12 + c] lanes 1
    // and 3.
    __m512 w[16];
    for (int c = 0; c < 4; ++c) {
        w[c] = _mm512_maskz_shuffle_f32x4(kAll, u[c], u[4 + c], 0x88);
        w[4 + c] = _mm512_maskz_shuffle_f32x4(kAll, u[c], u[4 + c], 0xDD);
        w[8 + c] = _mm512_maskz_shuffle_f32x4(kAll, u[8 + c], u[12 + c], 0x88);
        w[12 + c] = _mm512_maskz_shuffle_f32x4(kAll, u[8 + c], u[12 + c], 0xDD);
    }
    for (int c = 0; c < 4; ++c) {
        v[c] = _mm512_maskz_shuffle_f32x4(kAll, w[c], w[8 + c], 0x88);
        v[8 + c] = _mm512_maskz_shuffle_f32x4(kAll, w[c], w[8 + c], 0xDD);
        v[4 + c] = _mm512_maskz_shuffle_f32x4(kAll, w[4 + c], w[12 + c], 0x88);
        v[12 + c] = _mm512_maskz_shuffle_f32x4(kAll, w[4 + c], w[12 + c], 0xDD);
    }
}

// Widens W[count, depth] (row stride ldw) into panels of kPanel rows, each column of a panel
// contiguous: packed[(panel · depth + k) · kPanel + j] = W[panel · kPanel + j, k], rows past
// `count` zero.
__attribute__((target("avx512f"))) void packWeight(const Float16* w, std::int64_t ldw,
                                                   std::int64_t count, std::int64_t depth,
                                                   float* packed) {
    for (std::int64_t j0 = 0; j0 < count; j0 += kPanel) {
        float* panel = packed + j0 * depth;
        for (std::int64_t half = 0; half < kPanel; half += 16) {
            for (std::int64_t k0 = 0; k0 < depth; k0 += 16) {
                const std::int64_t width = std::min<std::int64_t>(16, depth - k0);
                __m512 v[16];
                for (std::int64_t i = 0; i < 16; ++i) {
                    const std::int64_t j = j0 + half + i;
                    if (j >= count) {
                        v[i] = _mm512_setzero_ps();
                        continue;
                    }
                    const Float16* source = w + j * ldw + k0;
                    if (width == 16) {
                        v[i] = _mm512_maskz_cvtph_ps(
                            kAll, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source)));
                    } else {
                        Float16 values[16] = {};
                        std::copy_n(source, width, values);
                        v[i] = _mm512_maskz_cvtph_ps(
                            kAll, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values)));
                    }
                }
                transpose16(v);
                for (std::int64_t k = 0; k < width; ++k) {
                    _mm512_storeu_ps(panel + (k0 + k) * kPanel + half, v[k]);
                }
            }
        }
    }
}

// Widens W[rows, depth] (row stride ldw) into tiles of kTileRows rows, as packRows lays out A:
// packed[(tile · depth + k) · kTileRows + r] = W[tile · kTileRows + r, k].
__attribute__((target("avx512f"))) void packHalfRows(const Float16* w, std::int64_t ldw,
                                                     std::int64_t rows, std::int64_t depth,
                                                     float* packed) {
    constexpr __mmask16 kTileLanes = (1u << kTileRows) - 1u;
    for (std::int64_t i0 = 0; i0 < rows; i0 += kTileRows) {
        const std::int64_t height = std::min(kTileRows, rows - i0);
        float* tile = packed + i0 * depth;
        for (std::int64_t k0 = 0; k0 < depth; k0 += 16) {
            const std::int64_t width = std::min<std::int64_t>(16, depth - k0);
            __m512 v[16];
            for (std::int64_t i = 0; i < 16; ++i) {
                if (i >= height) {
                    v[i] = _mm512_setzero_ps();
                    continue;
                }
                const Float16* source = w + (i0 + i) * ldw + k0;
                Float16 values[16] = {};
                if (width < 16) {
                    std::copy_n(source, width, values);
                    source = values;
                }
                v[i] = _mm512_maskz_cvtph_ps(
                    kAll, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source)));
            }
            transpose16(v);
            for (std::int64_t k = 0; k < width; ++k) {
                _mm512_mask_storeu_ps(tile + (k0 + k) * kTileRows, kTileLanes, v[k]);
            }
        }
    }
}

// Widens one tile of A (its first min(kTileRows, rows) rows, of the `rows` it has from here) given
// as its transpose B[depth, rows] (row stride ldb), as packHalfRows lays out a tile: each column
// of the tile is a run of one of B's rows.
__attribute__((target("avx512f"))) void packTransposedHalfRows(const Float16* b, std::int64_t ldb,
                                                               std::int64_t rows,
                                                               std::int64_t depth, float* packed) {
    constexpr __mmask16 kTileLanes = (1u << kTileRows) - 1u;
    const std::int64_t height = std::min(kTileRows, rows);
    for (std::int64_t k = 0; k < depth; ++k) {
        Float16 values[16] = {};
        std::copy_n(b + k * ldb, height, values);
        _mm512_mask_storeu_ps(
            packed + k * kTileRows, kTileLanes,
            _mm512_maskz_cvtph_ps(kAll,
                                  _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values))));
    }
}

// Copies B[depth, columns] (row stride ldb) into panels of kPanel columns, as packWeight lays
// out W: packed[(panel · depth + k) · kPanel + j] = B[k, panel · kPanel + j], columns past
// `columns` zero.
__attribute__((target("avx512f"))) void packColumns(const float* b, std::int64_t ldb,
                                                    std::int64_t columns, std::int64_t depth,
                                                    float* packed) {
    for (std::int64_t j0 = 0; j0 < columns; j0 += kPanel) {
        float* panel = packed + j0 * depth;
        const std::int64_t width = std::min(kPanel, columns - j0);
        const __mmask16 low = width >= 16 ? 0xffff : static_cast<__mmask16>((1u << width) - 1u);
        const __mmask16 high = width >= 32   ? 0xffff
                               : width <= 16 ? 0
                                             : static_cast<__mmask16>((1u << (width - 16)) - 1u);
        for (std::int64_t k = 0; k < depth; ++k) {
            const float* row = b + k * ldb + j0;
            _mm512_storeu_ps(panel + k * kPanel, _mm512_maskz_loadu_ps(low, row));
            _mm512_storeu_ps(panel + k * kPanel + 16, _mm512_maskz_loadu_ps(high, row + 16));
        }
    }
}

// packColumns for a half-precision B, widened as it is copied.
__attribute__((target("avx512f"))) void packHalfColumns(const Float16* b, std::int64_t ldb,
                                                        std::int64_t columns, std::int64_t depth,
                                                        float* packed) {
    for (std::int64_t j0 = 0; j0 < columns; j0 += kPanel) {
        float* panel = packed + j0 * depth;
        const std::int64_t width = std::min(kPanel, columns - j0);
        for (std::int64_t k = 0; k < depth; ++k) {
            const Float16* row = b + k * ldb + j0;
            Float16 values[kPanel] = {};
            if (width < kPanel) {
                std::copy_n(row, width, values);
                row = values;
            }
            _mm512_storeu_ps(panel + k * kPanel,
                             _mm512_maskz_cvtph_ps(
                                 kAll, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row))));
            _mm512_storeu_ps(
                panel + k * kPanel + 16,
                _mm512_maskz_cvtph_ps(
                    kAll, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + 16))));
        }
    }
}

// C[Rows, columns] ∘= a packed tile of A · a packed panel of W over `depth`.
template <int Rows>
__attribute__((target("avx512f"))) void multiplyTile(const float* tile, const float* panel,
                                                     std::int64_t depth, float* c, std::int64_t ldc,
                                                     std::int64_t columns, Update update,
                                                     float beta) {
    __m512 sums[Rows][2];
#pragma GCC unroll 12
    for (int r = 0; r < Rows; ++r) {
        sums[r][0] = _mm512_setzero_ps();
        sums[r][1] = _mm512_setzero_ps();
    }
    for (std::int64_t k = 0; k < depth; ++k) {
        const __m512 w0 = _mm512_loadu_ps(panel + k * kPanel);
        const __m512 w1 = _mm512_loadu_ps(panel + k * kPanel + 16);
        const float* column = tile + k * kTileRows;
#pragma GCC unroll 12
        for (int r = 0; r < Rows; ++r) {
            const __m512 x = _mm512_set1_ps(column[r]);
            sums[r][0] = _mm512_fmadd_ps(x, w0, sums[r][0]);
            sums[r][1] = _mm512_fmadd_ps(x, w1, sums[r][1]);
        }
    }
    const auto mask = [](std::int64_t count) -> __mmask16 {
        return count >= 16 ? 0xffff : count <= 0 ? 0 : static_cast<__mmask16>((1u << count) - 1u);
    };
    const __mmask16 low = mask(columns);
    const __mmask16 high = mask(columns - 16);
    const __m512 scale = _mm512_set1_ps(beta);
#pragma GCC unroll 12
    for (int r = 0; r < Rows; ++r) {
        float* row = c + r * ldc;
        __m512 first = sums[r][0];
        __m512 second = sums[r][1];
        if (update != Update::Store) {
            const __m512 old0 = _mm512_maskz_loadu_ps(low, row);
            const __m512 old1 = _mm512_maskz_loadu_ps(high, row + 16);
            first = update == Update::Add ? _mm512_add_ps(first, old0)
                                          : _mm512_fmadd_ps(scale, old0, first);
            second = update == Update::Add ? _mm512_add_ps(second, old1)
                                           : _mm512_fmadd_ps(scale, old1, second);
        }
        _mm512_mask_storeu_ps(row, low, first);
        _mm512_mask_storeu_ps(row + 16, high, second);
    }
}

}  // namespace avx512

// ---- AVX2 with FMA and F16C: a register tile of 6 rows of A by 16 columns of C (two vectors a
// row), whose 12 accumulators, two weight vectors and one broadcast of A take 15 of the 16 vector
// registers. A panel of 32 columns (the layout both instruction sets share) is met as two halves.
namespace avx2 {

constexpr std::int64_t kTileRows = 6;
constexpr std::int64_t kPanel = 32;

#define KORVANE_AVX2 __attribute__((target("avx2,fma,f16c")))

// Turns eight rows of eight floats into eight columns, in registers.
KORVANE_AVX2 inline void transpose8(__m256 v[8]) {
    __m256 t[8];
    for (int i = 0; i < 8; i += 2) {
        t[i] = _mm256_unpacklo_ps(v[i], v[i + 1]);
        t[i + 1] = _mm256_unpackhi_ps(v[i], v[i + 1]);
    }
    // In each 128-bit lane, s[q], s[q + 1] (q 0 or 4) hold columns 0 and 1 of rows q..q+3, and
    // s[q + 2], s[q + 3] columns 2 and 3.
    __m256 s[8];
    for (int q = 0; q < 8; q += 4) {
        s[q] = _mm256_shuffle_ps(t[q], t[q + 2], 0x44);
        s[q + 1] = _mm256_shuffle_ps(t[q], t[q + 2], 0xEE);
        s[q + 2] = _mm256_shuffle_ps(t[q + 1], t[q + 3], 0x44);
        s[q + 3] = _mm256_shuffle_ps(t[q + 1], t[q + 3], 0xEE);
    }
    for (int c = 0; c < 4; ++c) {
        v[c] = _mm256_permute2f128_ps(s[c], s[4 + c], 0x20);
        v[4 + c] = _mm256_permute2f128_ps(s[c], s[4 + c], 0x31);
    }
}

// Eight values from `source` widened, zeros past `width` (nothing past it is read).
KORVANE_AVX2 inline __m256 widenEight(const Float16* source, std::int64_t width) {
    if (width >= 8) {
        return _mm256_cvtph_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source)));
    }
    Float16 values[8] = {};
    std::copy_n(source, std::max<std::int64_t>(width, 0), values);
    return _mm256_cvtph_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(values)));
}

// The lanes below `count` (of eight) set, for the masked loads and stores.
KORVANE_AVX2 inline __m256i lanesBelow(std::int64_t count) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    return _mm256_cmpgt_epi32(
        _mm256_set1_epi32(static_cast<int>(std::clamp<std::int64_t>(count, 0, 8))), lane);
}

// The avx512 namespace's packWeight, eight rows by eight columns at a time.
KORVANE_AVX2 void packWeight(const Float16* w, std::int64_t ldw, std::int64_t count,
                             std::int64_t depth, float* packed) {
    for (std::int64_t j0 = 0; j0 < count; j0 += kPanel) {
        float* panel = packed + j0 * depth;
        for (std::int64_t group = 0; group < kPanel; group += 8) {
            for (std::int64_t k0 = 0; k0 < depth; k0 += 8) {
                const std::int64_t width = std::min<std::int64_t>(8, depth - k0);
                __m256 v[8];
                for (std::int64_t i = 0; i < 8; ++i) {
                    const std::int64_t j = j0 + group + i;
                    v[i] = j < count ? widenEight(w + j * ldw + k0, width) : _mm256_setzero_ps();
                }
                transpose8(v);
                for (std::int64_t k = 0; k < width; ++k) {
                    _mm256_storeu_ps(panel + (k0 + k) * kPanel + group, v[k]);
                }
            }
        }
    }
}

// The avx512 namespace's packHalfRows: tiles of kTileRows rows, rows past `rows` zero. Each
// column is stored eight wide, its last two values written over by the next column (AMD's masked
// stores are slow microcode); a tile's last column is stored six wide, as other threads may be
// packing the next tile.
KORVANE_AVX2 void packHalfRows(const Float16* w, std::int64_t ldw, std::int64_t rows,
                               std::int64_t depth, float* packed) {
    static_assert(kTileRows == 6);
    for (std::int64_t i0 = 0; i0 < rows; i0 += kTileRows) {
        const std::int64_t height = std::min(kTileRows, rows - i0);
        float* tile = packed + i0 * depth;
        for (std::int64_t k0 = 0; k0 < depth; k0 += 8) {
            const std::int64_t width = std::min<std::int64_t>(8, depth - k0);
            __m256 v[8];
            for (std::int64_t i = 0; i < 8; ++i) {
                v[i] =
                    i < height ? widenEight(w + (i0 + i) * ldw + k0, width) : _mm256_setzero_ps();
            }
            transpose8(v);
            for (std::int64_t k = 0; k < width; ++k) {
                float* column = tile + (k0 + k) * kTileRows;
                if (k0 + k + 1 < depth) {
                    _mm256_storeu_ps(column, v[k]);
                } else {
                    _mm_storeu_ps(column, _mm256_castps256_ps128(v[k]));
                    _mm_storel_pi(reinterpret_cast<__m64*>(column + 4),
                                  _mm256_extractf128_ps(v[k], 1));
                }
            }
        }
    }
}

// The avx512 namespace's packTransposedHalfRows. Eight values of a row of B are widened at once
// where the row has them (the two past the tile land where the next column goes, and are written
// over), the last column six wide, as in packHalfRows.
KORVANE_AVX2 void packTransposedHalfRows(const Float16* b, std::int64_t ldb, std::int64_t rows,
                                         std::int64_t depth, float* packed) {
    static_assert(kTileRows == 6);
    const std::int64_t height = std::min(kTileRows, rows);
    // Past a short tile's rows the lanes are zero.
    const std::int64_t width = height < kTileRows ? height : std::min<std::int64_t>(8, rows);
    for (std::int64_t k = 0; k < depth; ++k) {
        const __m256 v = widenEight(b + k * ldb, width);
        float* column = packed + k * kTileRows;
        if (k + 1 < depth) {
            _mm256_storeu_ps(column, v);
        } else {
            _mm_storeu_ps(column, _mm256_castps256_ps128(v));
            _mm_storel_pi(reinterpret_cast<__m64*>(column + 4), _mm256_extractf128_ps(v, 1));
        }
    }
}

// The avx512 namespace's packColumns.
KORVANE_AVX2 void packColumns(const float* b, std::int64_t ldb, std::int64_t columns,
                              std::int64_t depth, float* packed) {
    for (std::int64_t j0 = 0; j0 < columns; j0 += kPanel) {
        float* panel = packed + j0 * depth;
        const std::int64_t width = std::min(kPanel, columns - j0);
        __m256i lanes[4];
        for (int q = 0; q < 4; ++q)
            lanes[q] = lanesBelow(width - q * 8);
        for (std::int64_t k = 0; k < depth; ++k) {
            const float* row = b + k * ldb + j0;
            for (int q = 0; q < 4; ++q) {
                _mm256_storeu_ps(panel + k * kPanel + q * 8,
                                 _mm256_maskload_ps(row + q * 8, lanes[q]));
            }
        }
    }
}

// packColumns for a half-precision B, widened as it is copied.
KORVANE_AVX2 void packHalfColumns(const Float16* b, std::int64_t ldb, std::int64_t columns,
                                  std::int64_t depth, float* packed) {
    for (std::int64_t j0 = 0; j0 < columns; j0 += kPanel) {
        float* panel = packed + j0 * depth;
        const std::int64_t width = std::min(kPanel, columns - j0);
        for (std::int64_t k = 0; k < depth; ++k) {
            const Float16* row = b + k * ldb + j0;
            for (int q = 0; q < 4; ++q) {
                _mm256_storeu_ps(panel + k * kPanel + q * 8,
                                 widenEight(row + q * 8, width - q * 8));
            }
        }
    }
}

// C[Rows, columns] ∘= the sums of a tile (columns at most 16).
template <int Rows>
KORVANE_AVX2 inline void storeSums(const __m256 sums[][2], float* c, std::int64_t ldc,
                                   std::int64_t columns, Update update, float beta) {
    const __m256i low = lanesBelow(columns);
    const __m256i high = lanesBelow(columns - 8);
    const bool whole = columns >= 16;
    const __m256 scale = _mm256_set1_ps(beta);
#pragma GCC unroll 6
    for (int r = 0; r < Rows; ++r) {
        float* row = c + r * ldc;
        __m256 first = sums[r][0];
        __m256 second = sums[r][1];
        if (update != Update::Store) {
            const __m256 old0 = whole ? _mm256_loadu_ps(row) : _mm256_maskload_ps(row, low);
            const __m256 old1 =
                whole ? _mm256_loadu_ps(row + 8) : _mm256_maskload_ps(row + 8, high);
            first = update == Update::Add ? _mm256_add_ps(first, old0)
                                          : _mm256_fmadd_ps(scale, old0, first);
            second = update == Update::Add ? _mm256_add_ps(second, old1)
                                           : _mm256_fmadd_ps(scale, old1, second);
        }
        if (whole) {
            _mm256_storeu_ps(row, first);
            _mm256_storeu_ps(row + 8, second);
        } else {
            _mm256_maskstore_ps(row, low, first);
            _mm256_maskstore_ps(row + 8, high, second);
        }
    }
}

// Sixteen weights of one column of a panel, as float32 or widened from half precision.
KORVANE_AVX2 inline void loadWeights(const float* column, __m256& first, __m256& second) {
    first = _mm256_loadu_ps(column);
    second = _mm256_loadu_ps(column + 8);
}
KORVANE_AVX2 inline void loadWeights(const Float16* column, __m256& first, __m256& second) {
    const auto* halves = reinterpret_cast<const __m128i*>(column);
    first = _mm256_cvtph_ps(_mm_loadu_si128(halves));
    second = _mm256_cvtph_ps(_mm_loadu_si128(halves + 1));
}

// The sums of a packed tile of A (kTileRows values a column) · sixteen columns of a panel of W
// (Stride values a column) over `depth`.
template <int Rows, class Weight, std::int64_t Stride = kPanel>
KORVANE_AVX2 inline void sumTile(const float* tile, const Weight* panel, std::int64_t depth,
                                 __m256 sums[][2]) {
#pragma GCC unroll 6
    for (int r = 0; r < Rows; ++r) {
        sums[r][0] = _mm256_setzero_ps();
        sums[r][1] = _mm256_setzero_ps();
    }
#pragma GCC unroll 4
    for (std::int64_t k = 0; k < depth; ++k) {
        __m256 w0, w1;
        loadWeights(panel + k * Stride, w0, w1);
        const float* column = tile + k * kTileRows;
#pragma GCC unroll 6
        for (int r = 0; r < Rows; ++r) {
            const __m256 x = _mm256_broadcast_ss(column + r);
            sums[r][0] = _mm256_fmadd_ps(x, w0, sums[r][0]);
            sums[r][1] = _mm256_fmadd_ps(x, w1, sums[r][1]);
        }
    }
}

// C[Rows, columns] ∘= a packed tile of A · sixteen columns of a packed panel of W over `depth`
// (columns at most 16), the weights float32 or widened from half precision as they are read.
template <int Rows, class Weight, std::int64_t Stride = kPanel>
KORVANE_AVX2 void multiplyHalfPanel(const float* tile, const Weight* panel, std::int64_t depth,
                                    float* c, std::int64_t ldc, std::int64_t columns, Update update,
                                    float beta) {
    __m256 sums[Rows][2];
    sumTile<Rows, Weight, Stride>(tile, panel, depth, sums);
    storeSums<Rows>(sums, c, ldc, columns, update, beta);
}

// The tile against a whole panel of kPanel columns (at most `columns` of them in C).
template <int Rows>
KORVANE_AVX2 void multiplyTile(const float* tile, const float* panel, std::int64_t depth, float* c,
                               std::int64_t ldc, std::int64_t columns, Update update, float beta) {
    for (std::int64_t half = 0; half < kPanel && half < columns; half += 16) {
        multiplyHalfPanel<Rows, float>(tile, panel + half, depth, c + half, ldc,
                                       std::min<std::int64_t>(16, columns - half), update, beta);
    }
}

using HalfPanelFunction = void (*)(const float*, const Float16*, std::int64_t, float*, std::int64_t,
                                   std::int64_t, Update, float);
constexpr std::array<HalfPanelFunction, kTileRows> kHalfPanelTiles{
    &multiplyHalfPanel<1, Float16>, &multiplyHalfPanel<2, Float16>, &multiplyHalfPanel<3, Float16>,
    &multiplyHalfPanel<4, Float16>, &multiplyHalfPanel<5, Float16>, &multiplyHalfPanel<6, Float16>};

// The columns of a half panel widened once for every tile of a row block to meet: sixteen floats
// a column, one depth block (16 KB, in L1 beside the tile being read).
constexpr std::int64_t kWidenedColumns = 16;
using WidenedPanelFunction = void (*)(const float*, const float*, std::int64_t, float*,
                                      std::int64_t, std::int64_t, Update, float);
constexpr std::array<WidenedPanelFunction, kTileRows> kWidenedPanelTiles{
    &multiplyHalfPanel<1, float, kWidenedColumns>, &multiplyHalfPanel<2, float, kWidenedColumns>,
    &multiplyHalfPanel<3, float, kWidenedColumns>, &multiplyHalfPanel<4, float, kWidenedColumns>,
    &multiplyHalfPanel<5, float, kWidenedColumns>, &multiplyHalfPanel<6, float, kWidenedColumns>};

// Sixteen columns of a panel (kPanel values a column) over `depth`, widened to kWidenedColumns
// floats a column, for row blocks of at least kWidenedTiles tiles.
constexpr std::int64_t kWidenedTiles = 16;
KORVANE_AVX2 void widenHalfPanel(const Float16* panel, std::int64_t depth, float* widened) {
    for (std::int64_t k = 0; k < depth; ++k) {
        __m256 first, second;
        loadWeights(panel + k * kPanel, first, second);
        _mm256_store_ps(widened + k * kWidenedColumns, first);
        _mm256_store_ps(widened + k * kWidenedColumns + 8, second);
    }
}

// multiplyPackedHalfWeightPanels on this road: the panels are read in half precision, not
// widened into a block buffer first. With 512 KB of L2 a core (Zen 3), the widened 256 KB block
// beside the 252 KB of packed A left the tiles reading both from L3, and the product ran no
// faster than OpenBLAS on widened blocks. One depth block at a time: its block of packed A (252
// rows, 252 KB, where L2 is 1 MB; halfWeightBlocks()) stays in L2 and half a panel of weights
// (8 KB) in L1 while the tiles pass over it; the tiles meeting two depth blocks per half panel
// read twice that from L2, which then held little else, and ran about 1% slower on one thread
// and on four. A row block of kWidenedTiles tiles or
// more widens each half panel once into an L1 buffer of 16 KB that its tiles then read, so the
// conversions leave the tiles' inner loop: where they share the multipliers' ports (first
// generation Zen, whose 256-bit operations take two 128-bit halves; Intel's cores) each of the
// loop's two conversions held back its twelve multiply-adds. Where they do not (Zen 5 running
// this road) the widening cost 8 % of a 2048 x 512 product over 24 rows, 3 % over 48, 1 % over
// 96 and nothing measurable over 250: so only blocks of 96 rows or more widen (one thread's
// products over an encoder's 250 frames; the pool's chunks of rows are smaller).
//
// With a `sink` (beta 0, no C) the sums of each row block go blocks.columns at a time into
// `sums` (kRowBlock · kWeightBlock floats of the calling thread), every depth block adding to
// them, and each block is handed to the sink once whole, while it is in the core's cache: a band
// of C as wide as the product (2 MB for a feed-forward layer on one thread) had left L2 between
// depth blocks and again before it was rounded. Each block of columns then reads the row block's
// packed A again, which streams in order from L3.
KORVANE_AVX2 void multiplyPanels(const float* packed, std::int64_t rows, std::int64_t in,
                                 const Float16* panels, std::int64_t weightCount,
                                 std::int64_t weightIn, std::int64_t row0, std::int64_t column0,
                                 std::int64_t count, float beta, float* c, std::int64_t ldc,
                                 const HalfWeightBlockSink* sink = nullptr, float* sums = nullptr) {
    const Update first = beta == 0.0f ? Update::Store : Update::Scale;
    const HalfWeightBlocks blocks = halfWeightBlocks();
    const std::int64_t rowBlock = halfWeightRowBlock(blocks, rows);
    const std::int64_t blockWidth = sink != nullptr ? blocks.columns : count;
    for (std::int64_t i0 = 0; i0 < rows; i0 += rowBlock) {
        const std::int64_t height = std::min(rowBlock, rows - i0);
        const std::int64_t blockHeight = (height + kTileRows - 1) / kTileRows * kTileRows;
        for (std::int64_t j0 = 0; j0 < count; j0 += blockWidth) {
            const std::int64_t width = std::min(blockWidth, count - j0);
            // Where the block's sums go: C, or the thread's block buffer.
            float* const target = sink != nullptr ? sums : c + i0 * ldc + j0;
            const std::int64_t ldt = sink != nullptr ? blockWidth : ldc;
            for (std::int64_t p0 = 0; p0 < in; p0 += kDepth) {
                const std::int64_t depth = std::min(kDepth, in - p0);
                const Update update = p0 > 0 ? Update::Add : first;
                const float* block = packed + i0 * in + blockHeight * p0;
                for (std::int64_t jp = 0; jp < width; jp += kPanel) {
                    const Float16* panel =
                        panels +
                        halfWeightPanelOffset(weightCount, weightIn, row0 + j0 + jp, column0 + p0);
                    for (std::int64_t half = 0; half < kPanel && jp + half < width; half += 16) {
                        const std::int64_t columns = std::min<std::int64_t>(16, width - jp - half);
                        float* const into = target + jp + half;
                        if (height >= kWidenedTiles * kTileRows) {
                            alignas(32) float widened[kDepth * kWidenedColumns];
                            widenHalfPanel(panel + half, depth, widened);
                            for (std::int64_t ir = 0; ir < height; ir += kTileRows) {
                                const std::int64_t tileRows = std::min(kTileRows, height - ir);
                                kWidenedPanelTiles[static_cast<std::size_t>(tileRows - 1)](
                                    block + ir * depth, widened, depth, into + ir * ldt, ldt,
                                    columns, update, beta);
                            }
                            continue;
                        }
                        for (std::int64_t ir = 0; ir < height; ir += kTileRows) {
                            const std::int64_t tileRows = std::min(kTileRows, height - ir);
                            kHalfPanelTiles[static_cast<std::size_t>(tileRows - 1)](
                                block + ir * depth, panel + half, depth, into + ir * ldt, ldt,
                                columns, update, beta);
                        }
                    }
                }
            }
            if (sink != nullptr) {
                sink->take(sink->context, i0, height, j0, width, target, ldt);
            }
        }
    }
}

#undef KORVANE_AVX2

}  // namespace avx2

using TileFunction = void (*)(const float*, const float*, std::int64_t, float*, std::int64_t,
                              std::int64_t, Update, float);

template <template <int> class Tile, int... Rows>
constexpr std::array<TileFunction, sizeof...(Rows)> tileFunctions(
    std::integer_sequence<int, Rows...>) {
    return {&Tile<Rows + 1>::run...};
}

template <int Rows>
struct Avx512Tile {
    static void run(const float* tile, const float* panel, std::int64_t depth, float* c,
                    std::int64_t ldc, std::int64_t columns, Update update, float beta) {
        avx512::multiplyTile<Rows>(tile, panel, depth, c, ldc, columns, update, beta);
    }
};

// One instruction set's pieces: its tile shape, weight packing and the tile products for
// 1 .. TileRows rows (by rows - 1).
template <std::int64_t TileRows, std::int64_t Panel, std::size_t Tiles>
struct Kernel {
    static constexpr std::int64_t kTileRows = TileRows;
    static constexpr std::int64_t kPanel = Panel;
    void (*packWeight)(const Float16*, std::int64_t, std::int64_t, std::int64_t, float*);
    void (*packHalfRows)(const Float16*, std::int64_t, std::int64_t, std::int64_t, float*);
    void (*packTransposedHalfRows)(const Float16*, std::int64_t, std::int64_t, std::int64_t,
                                   float*);
    void (*packColumns)(const float*, std::int64_t, std::int64_t, std::int64_t, float*);
    void (*packHalfColumns)(const Float16*, std::int64_t, std::int64_t, std::int64_t, float*);
    std::array<TileFunction, Tiles> tiles;
};

constexpr Kernel<avx512::kTileRows, avx512::kPanel, avx512::kTileRows> kAvx512{
    &avx512::packWeight,
    &avx512::packHalfRows,
    &avx512::packTransposedHalfRows,
    &avx512::packColumns,
    &avx512::packHalfColumns,
    tileFunctions<Avx512Tile>(std::make_integer_sequence<int, avx512::kTileRows>())};

template <int Rows>
struct Avx2Tile {
    static void run(const float* tile, const float* panel, std::int64_t depth, float* c,
                    std::int64_t ldc, std::int64_t columns, Update update, float beta) {
        avx2::multiplyTile<Rows>(tile, panel, depth, c, ldc, columns, update, beta);
    }
};

constexpr Kernel<avx2::kTileRows, avx2::kPanel, avx2::kTileRows> kAvx2{
    &avx2::packWeight,
    &avx2::packHalfRows,
    &avx2::packTransposedHalfRows,
    &avx2::packColumns,
    &avx2::packHalfColumns,
    tileFunctions<Avx2Tile>(std::make_integer_sequence<int, avx2::kTileRows>())};

// Calls use(kernel) with the kernel of `instructions`, or nothing for None.
template <class Use>
void withKernel(HalfWeightInstructions instructions, Use use) {
    if (instructions == HalfWeightInstructions::Avx512) {
        use(kAvx512);
    } else if (instructions == HalfWeightInstructions::Avx2) {
        use(kAvx2);
    }
}

// The packed blocks of A and W, kept by each thread from call to call.
struct Buffers {
    std::vector<float> rows;
    std::vector<float> weight;
    // A block of sums on its way to a HalfWeightBlockSink.
    std::vector<float> sums;
};

// One set per thread, shared by both forms of the product (a thread runs one at a time).
Buffers& threadBuffers() {
    thread_local Buffers buffers;
    return buffers;
}

// A packed whole for the products of every band of W: row block i0 (halfWeightRowBlock rows, the
// last one rounded up to whole tiles) and depth block p0 at i0 · in + (rounded height) · p0, laid
// out as packRows lays out a block. Threads pack tiles of it side by side and share it.
template <class K>
std::int64_t paddedRows(std::int64_t rows) {
    return (rows + K::kTileRows - 1) / K::kTileRows * K::kTileRows;
}

// Packs tiles [tile0, tile1) of A (kernel-tile rows each, every depth block) into `packed`; a
// `transposed` A is given as Aᵀ[in, rows], row stride lda.
template <class K, class T>
void packTilesWith(const K& kernel, const T* a, std::int64_t lda, std::int64_t rows,
                   std::int64_t in, std::int64_t tile0, std::int64_t tile1, float* packed,
                   bool transposed = false) {
    const std::int64_t rowBlock = halfWeightRowBlock(halfWeightBlocks(), rows);
    for (std::int64_t tile = tile0; tile < tile1; ++tile) {
        const std::int64_t r0 = tile * K::kTileRows;
        const std::int64_t i0 = r0 / rowBlock * rowBlock;
        const std::int64_t height = std::min(K::kTileRows, rows - r0);
        const std::int64_t blockHeight = paddedRows<K>(std::min(rowBlock, rows - i0));
        for (std::int64_t p0 = 0; p0 < in; p0 += kDepth) {
            const std::int64_t depth = std::min(kDepth, in - p0);
            float* target = packed + i0 * in + blockHeight * p0 + (r0 - i0) * depth;
            if (transposed) {
                if constexpr (std::is_same_v<T, Float16>) {
                    kernel.packTransposedHalfRows(a + p0 * lda + r0, lda, rows - r0, depth, target);
                } else {
                    packTransposedRows<K::kTileRows>(a + p0 * lda + r0, lda, rows - r0, depth,
                                                     target);
                }
            } else if constexpr (std::is_same_v<T, Float16>) {
                kernel.packHalfRows(a + r0 * lda + p0, lda, height, depth, target);
            } else {
                packRows<K::kTileRows>(a + r0 * lda + p0, lda, height, depth, target);
            }
        }
    }
}

// C[rows, count] ∘= packed A · W[count, in]ᵀ: each block of W widened into the thread's buffer
// by packBlock(j0, p0, width, depth, target) (W's rows j0 .. j0 + width, columns p0 .. p0 +
// depth, as panels of kPanel rows, panel jp at jp · depth), and met by every tile of A while it
// is in the cache. With a `sink` (beta 0, no C) each block of sums is made in a buffer of the
// thread and handed to the sink once whole, while it is in the core's cache: a band of C as wide
// as the whole product (2 MB for a feed-forward layer on one thread) had left L2 before it was
// rounded.
template <class K, class PackBlock>
void multiplyPackedBlocks(const K& kernel, const float* packed, std::int64_t rows, std::int64_t in,
                          std::int64_t count, float beta, float* c, std::int64_t ldc,
                          PackBlock packBlock, const HalfWeightBlockSink* sink = nullptr) {
    static_assert(kWeightBlock % K::kPanel == 0);
    const HalfWeightBlocks blocks = halfWeightBlocks();
    const std::int64_t rowBlock = halfWeightRowBlock(blocks, rows);
    Buffers& buffers = threadBuffers();
    buffers.weight.resize(static_cast<std::size_t>(kWeightBlock * kDepth));
    if (sink != nullptr) {
        buffers.sums.resize(static_cast<std::size_t>(kRowBlock * kWeightBlock));
    }
    for (std::int64_t i0 = 0; i0 < rows; i0 += rowBlock) {
        const std::int64_t height = std::min(rowBlock, rows - i0);
        const std::int64_t blockHeight = paddedRows<K>(height);
        for (std::int64_t j0 = 0; j0 < count; j0 += blocks.columns) {
            const std::int64_t width = std::min(blocks.columns, count - j0);
            // Where the block's sums go: C, or the thread's block buffer.
            float* const target = sink != nullptr ? buffers.sums.data() : c + i0 * ldc + j0;
            const std::int64_t ldt = sink != nullptr ? blocks.columns : ldc;
            // Depth inside the weight block: this block of C stays in the cache while every depth
            // block adds to it.
            for (std::int64_t p0 = 0; p0 < in; p0 += kDepth) {
                const std::int64_t depth = std::min(kDepth, in - p0);
                const Update update =
                    p0 > 0 ? Update::Add : (beta == 0.0f ? Update::Store : Update::Scale);
                const float* block = packed + i0 * in + blockHeight * p0;
                packBlock(j0, p0, width, depth, buffers.weight.data());
                for (std::int64_t jp = 0; jp < width; jp += K::kPanel) {
                    const float* panel = buffers.weight.data() + jp * depth;
                    const std::int64_t columns = std::min(K::kPanel, width - jp);
                    for (std::int64_t ir = 0; ir < height; ir += K::kTileRows) {
                        const std::int64_t tileRows = std::min(K::kTileRows, height - ir);
                        kernel.tiles[static_cast<std::size_t>(tileRows - 1)](
                            block + ir * depth, panel, depth, target + ir * ldt + jp, ldt, columns,
                            update, beta);
                    }
                }
            }
            if (sink != nullptr) {
                sink->take(sink->context, i0, height, j0, width, target, ldt);
            }
        }
    }
}

// The blocks of a row-major W, transposed into panels as they are widened.
template <class K>
void multiplyPackedWith(const K& kernel, const float* packed, std::int64_t rows, std::int64_t in,
                        const Float16* w, std::int64_t ldw, std::int64_t count, float beta,
                        float* c, std::int64_t ldc) {
    multiplyPackedBlocks(
        kernel, packed, rows, in, count, beta, c, ldc,
        [&](std::int64_t j0, std::int64_t p0, std::int64_t width, std::int64_t depth,
            float* target) { kernel.packWeight(w + j0 * ldw + p0, ldw, width, depth, target); });
}

// The blocks of a W laid out as panels at load (packHalfWeightPanels): each block is one run of
// memory, already in the panel order, and is only widened, in one pass the processor streams
// ahead of (tiles that widened the weight as they read it ran a tenth slower, the conversions
// taking the multiply-adds' slots).
template <class K>
void multiplyPanelsWith(const K& kernel, const float* packed, std::int64_t rows, std::int64_t in,
                        const Float16* panels, std::int64_t weightCount, std::int64_t weightIn,
                        std::int64_t row0, std::int64_t column0, std::int64_t count, float beta,
                        float* c, std::int64_t ldc, const HalfWeightBlockSink* sink = nullptr) {
    multiplyPackedBlocks(
        kernel, packed, rows, in, count, beta, c, ldc,
        [&](std::int64_t j0, std::int64_t p0, std::int64_t width, std::int64_t depth,
            float* target) {
            const auto values =
                static_cast<std::size_t>((width + K::kPanel - 1) / K::kPanel * K::kPanel * depth);
            convertToFloat32(std::span(panels + halfWeightPanelOffset(weightCount, weightIn,
                                                                      row0 + j0, column0 + p0),
                                       values),
                             std::span(target, values));
        },
        sink);
}

// A's element type: float32, or half precision widened as its tiles are packed.
template <class K, class T>
void multiplyWith(const K& kernel, const T* a, std::int64_t rows, std::int64_t in, const Float16* w,
                  std::int64_t count, float beta, float* c, std::int64_t ldc) {
    thread_local std::vector<float> packed;
    packed.resize(static_cast<std::size_t>(paddedRows<K>(rows) * in));
    packTilesWith(kernel, a, in, rows, in, 0, paddedRows<K>(rows) / K::kTileRows, packed.data());
    multiplyPackedWith(kernel, packed.data(), rows, in, w, in, count, beta, c, ldc);
}

// C[rows, columns] = W[rows, in] · B[in, columns]: the same tiles with W's rows on the broadcast
// side (widened as they are packed) and B's columns on the vector side.
// B's element type: float32, or half precision widened as its panels are packed.
// One operand is packed more than once: with blocks of W's rows outside, each block of B once per
// block of rows; with blocks of B's columns outside, each block of W once per block of columns.
// The order that packs fewer values is taken: a convolution's 256 to 1024 output channels over at
// most 256 positions (a unit kernel over 250 frames, a tile of an unfolded image) have one block
// of columns, and B is packed once rather than once per 252 rows. Each sum meets the depth blocks
// in the same order either way, so the values are the same.
// W's rows are `ldw` apart; with `accumulate` every sum is added to C.
template <class K, class T>
void multiplyLeftWith(const K& kernel, const Float16* w, std::int64_t ldw, std::int64_t rows,
                      std::int64_t in, const T* b, std::int64_t columns, float* c, bool accumulate,
                      const float* panels = nullptr) {
    static_assert(kRowBlock % K::kTileRows == 0 && kWeightBlock % K::kPanel == 0);
    static_assert(K::kPanel == kHalfWeightPanelColumns && kWeightBlock == kHalfWeightColumnBlock);
    Buffers& buffers = threadBuffers();
    buffers.rows.resize(static_cast<std::size_t>(kRowBlock * kDepth));
    buffers.weight.resize(static_cast<std::size_t>(kWeightBlock * kDepth));
    const auto packRowBlock = [&](std::int64_t i0, std::int64_t p0, std::int64_t height,
                                  std::int64_t depth) {
        kernel.packHalfRows(w + i0 * ldw + p0, ldw, height, depth, buffers.rows.data());
    };
    const auto packColumnBlock = [&](std::int64_t j0, std::int64_t p0, std::int64_t width,
                                     std::int64_t depth) {
        if (panels != nullptr) {
            return;
        }
        if constexpr (std::is_same_v<T, Float16>) {
            kernel.packHalfColumns(b + p0 * columns + j0, columns, width, depth,
                                   buffers.weight.data());
        } else {
            kernel.packColumns(b + p0 * columns + j0, columns, width, depth, buffers.weight.data());
        }
    };
    // The tiles of one packed block of rows by one packed block of columns.
    const auto multiplyBlocks = [&](std::int64_t i0, std::int64_t j0, std::int64_t height,
                                    std::int64_t width, std::int64_t depth, Update update) {
        for (std::int64_t jp = 0; jp < width; jp += K::kPanel) {
            const float* panel = (panels != nullptr ? panels : buffers.weight.data()) + jp * depth;
            const std::int64_t panelColumns = std::min(K::kPanel, width - jp);
            for (std::int64_t ir = 0; ir < height; ir += K::kTileRows) {
                const std::int64_t tileRows = std::min(K::kTileRows, height - ir);
                kernel.tiles[static_cast<std::size_t>(tileRows - 1)](
                    buffers.rows.data() + ir * depth, panel, depth,
                    c + (i0 + ir) * columns + j0 + jp, columns, panelColumns, update, 0.0f);
            }
        }
    };
    const std::int64_t rowBlocks = (rows + kRowBlock - 1) / kRowBlock;
    const std::int64_t columnBlocks = (columns + kWeightBlock - 1) / kWeightBlock;
    // Values packed per column of the inner dimension: rows + rowBlocks · columns with rows
    // outside, columnBlocks · rows + columns with columns outside.
    if (rows + rowBlocks * columns <= columnBlocks * rows + columns) {
        for (std::int64_t i0 = 0; i0 < rows; i0 += kRowBlock) {
            const std::int64_t height = std::min(kRowBlock, rows - i0);
            for (std::int64_t p0 = 0; p0 < in; p0 += kDepth) {
                const std::int64_t depth = std::min(kDepth, in - p0);
                packRowBlock(i0, p0, height, depth);
                for (std::int64_t j0 = 0; j0 < columns; j0 += kWeightBlock) {
                    const std::int64_t width = std::min(kWeightBlock, columns - j0);
                    packColumnBlock(j0, p0, width, depth);
                    multiplyBlocks(i0, j0, height, width, depth,
                                   p0 > 0 || accumulate ? Update::Add : Update::Store);
                }
            }
        }
        return;
    }
    for (std::int64_t j0 = 0; j0 < columns; j0 += kWeightBlock) {
        const std::int64_t width = std::min(kWeightBlock, columns - j0);
        for (std::int64_t p0 = 0; p0 < in; p0 += kDepth) {
            const std::int64_t depth = std::min(kDepth, in - p0);
            packColumnBlock(j0, p0, width, depth);
            for (std::int64_t i0 = 0; i0 < rows; i0 += kRowBlock) {
                const std::int64_t height = std::min(kRowBlock, rows - i0);
                packRowBlock(i0, p0, height, depth);
                multiplyBlocks(i0, j0, height, width, depth,
                               p0 > 0 || accumulate ? Update::Add : Update::Store);
            }
        }
    }
}

}  // namespace half_weight_kernel

bool processorRuns(HalfWeightInstructions instructions) {
    __builtin_cpu_init();
    switch (instructions) {
        case HalfWeightInstructions::None:
            return true;
        case HalfWeightInstructions::Avx2:
            return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
                   processorConvertsHalves();
        case HalfWeightInstructions::Avx512:
            return __builtin_cpu_supports("avx512f");
    }
    return false;
}

HalfWeightInstructions halfWeightInstructions() {
    static const HalfWeightInstructions best = [] {
        for (const auto instructions :
             {HalfWeightInstructions::Avx512, HalfWeightInstructions::Avx2}) {
            if (processorRuns(instructions)) {
                return instructions;
            }
        }
        return HalfWeightInstructions::None;
    }();
    return best;
}

void packHalfWeightPanels(const Float16* w, std::int64_t count, std::int64_t in,
                          std::int64_t panel0, std::int64_t panel1, Float16* panels) {
    using namespace half_weight_kernel;
    const HalfWeightInstructions instructions = halfWeightInstructions();
    if (instructions == HalfWeightInstructions::None) {
        packPanelsPlainly(w, count, in, panel0, panel1, panels);
        return;
    }
    // The product's own transposing widening, a block of up to kWeightBlock rows by one depth
    // block at a time, narrowed back into place (the same values): the panels of one depth block
    // lie in order, so the block's are one run. Value by value this took most of a model's load.
    std::vector<float> block(static_cast<std::size_t>(kWeightBlock * kDepth));
    constexpr std::int64_t kPanel = kHalfWeightPanelColumns;
    constexpr std::int64_t kBlockPanels = kWeightBlock / kPanel;
    withKernel(instructions, [&](const auto& kernel) {
        for (std::int64_t first = panel0; first < panel1; first += kBlockPanels) {
            const std::int64_t last = std::min(panel1, first + kBlockPanels);
            const std::int64_t rows = std::min(count, last * kPanel) - first * kPanel;
            for (std::int64_t p0 = 0; p0 < in; p0 += kDepth) {
                const std::int64_t depth = std::min(kDepth, in - p0);
                kernel.packWeight(w + first * kPanel * in + p0, in, rows, depth, block.data());
                const auto values = static_cast<std::size_t>((last - first) * kPanel * depth);
                convertToFloat16(
                    std::span(block.data(), values),
                    std::span(panels + halfWeightPanelOffset(count, in, first * kPanel, p0),
                              values));
            }
        }
    });
}

void multiplyHalfWeight(HalfWeightInstructions instructions, const float* a, std::int64_t rows,
                        std::int64_t in, const Float16* w, std::int64_t count, float beta, float* c,
                        std::int64_t ldc) {
    using namespace half_weight_kernel;
    withKernel(instructions, [&](const auto& kernel) {
        multiplyWith(kernel, a, rows, in, w, count, beta, c, ldc);
    });
}

void multiplyHalfWeight(HalfWeightInstructions instructions, const Float16* a, std::int64_t rows,
                        std::int64_t in, const Float16* w, std::int64_t count, float beta, float* c,
                        std::int64_t ldc) {
    using namespace half_weight_kernel;
    withKernel(instructions, [&](const auto& kernel) {
        multiplyWith(kernel, a, rows, in, w, count, beta, c, ldc);
    });
}

std::int64_t packedRowsSize(HalfWeightInstructions instructions, std::int64_t rows,
                            std::int64_t in) {
    using namespace half_weight_kernel;
    std::int64_t size = 0;
    withKernel(instructions, [&](const auto& kernel) {
        size = paddedRows<std::decay_t<decltype(kernel)>>(rows) * in;
    });
    return size;
}

std::int64_t packedRowTiles(HalfWeightInstructions instructions, std::int64_t rows) {
    using namespace half_weight_kernel;
    std::int64_t tiles = 0;
    withKernel(instructions, [&](const auto& kernel) {
        using K = std::decay_t<decltype(kernel)>;
        tiles = paddedRows<K>(rows) / K::kTileRows;
    });
    return tiles;
}

std::int64_t packedTileRows(HalfWeightInstructions instructions) {
    using namespace half_weight_kernel;
    std::int64_t tileRows = 0;
    withKernel(instructions,
               [&](const auto& kernel) { tileRows = std::decay_t<decltype(kernel)>::kTileRows; });
    return tileRows;
}

namespace half_weight_kernel {

// The four packings of A's tiles on the kernel of `instructions`.
template <class T>
void packTilesOnRoad(HalfWeightInstructions instructions, const T* a, std::int64_t lda,
                     std::int64_t rows, std::int64_t in, std::int64_t tile0, std::int64_t tile1,
                     float* packed, bool transposed) {
    withKernel(instructions, [&](const auto& kernel) {
        packTilesWith(kernel, a, lda, rows, in, tile0, tile1, packed, transposed);
    });
}

}  // namespace half_weight_kernel

void packRowTiles(HalfWeightInstructions instructions, const float* a, std::int64_t lda,
                  std::int64_t rows, std::int64_t in, std::int64_t tile0, std::int64_t tile1,
                  float* packed) {
    half_weight_kernel::packTilesOnRoad(instructions, a, lda, rows, in, tile0, tile1, packed,
                                        false);
}

void packRowTiles(HalfWeightInstructions instructions, const Float16* a, std::int64_t lda,
                  std::int64_t rows, std::int64_t in, std::int64_t tile0, std::int64_t tile1,
                  float* packed) {
    half_weight_kernel::packTilesOnRoad(instructions, a, lda, rows, in, tile0, tile1, packed,
                                        false);
}

void packTransposedRowTiles(HalfWeightInstructions instructions, const Float16* b, std::int64_t ldb,
                            std::int64_t rows, std::int64_t in, std::int64_t tile0,
                            std::int64_t tile1, float* packed) {
    half_weight_kernel::packTilesOnRoad(instructions, b, ldb, rows, in, tile0, tile1, packed, true);
}

void packTransposedRowTiles(HalfWeightInstructions instructions, const float* b, std::int64_t ldb,
                            std::int64_t rows, std::int64_t in, std::int64_t tile0,
                            std::int64_t tile1, float* packed) {
    half_weight_kernel::packTilesOnRoad(instructions, b, ldb, rows, in, tile0, tile1, packed, true);
}

void multiplyPackedHalfWeight(HalfWeightInstructions instructions, const float* packed,
                              std::int64_t rows, std::int64_t in, const Float16* w,
                              std::int64_t ldw, std::int64_t count, float beta, float* c,
                              std::int64_t ldc) {
    using namespace half_weight_kernel;
    withKernel(instructions, [&](const auto& kernel) {
        multiplyPackedWith(kernel, packed, rows, in, w, ldw, count, beta, c, ldc);
    });
}

void multiplyPackedHalfWeightPanels(HalfWeightInstructions instructions, const float* packed,
                                    std::int64_t rows, std::int64_t in, const Float16* panels,
                                    std::int64_t weightCount, std::int64_t weightIn,
                                    std::int64_t row0, std::int64_t column0, std::int64_t count,
                                    float beta, float* c, std::int64_t ldc) {
    using namespace half_weight_kernel;
    if (instructions == HalfWeightInstructions::Avx2) {
        avx2::multiplyPanels(packed, rows, in, panels, weightCount, weightIn, row0, column0, count,
                             beta, c, ldc);
        return;
    }
    withKernel(instructions, [&](const auto& kernel) {
        multiplyPanelsWith(kernel, packed, rows, in, panels, weightCount, weightIn, row0, column0,
                           count, beta, c, ldc);
    });
}

void multiplyPackedHalfWeightPanelsInto(HalfWeightInstructions instructions, const float* packed,
                                        std::int64_t rows, std::int64_t in, const Float16* panels,
                                        std::int64_t weightCount, std::int64_t weightIn,
                                        std::int64_t row0, std::int64_t column0, std::int64_t count,
                                        const HalfWeightBlockSink& sink) {
    using namespace half_weight_kernel;
    if (instructions == HalfWeightInstructions::Avx2) {
        std::vector<float>& sums = threadBuffers().sums;
        sums.resize(static_cast<std::size_t>(kRowBlock * kWeightBlock));
        avx2::multiplyPanels(packed, rows, in, panels, weightCount, weightIn, row0, column0, count,
                             0.0f, nullptr, 0, &sink, sums.data());
        return;
    }
    withKernel(instructions, [&](const auto& kernel) {
        multiplyPanelsWith(kernel, packed, rows, in, panels, weightCount, weightIn, row0, column0,
                           count, 0.0f, nullptr, 0, &sink);
    });
}

void multiplyHalfWeightLeft(HalfWeightInstructions instructions, const Float16* w,
                            std::int64_t rows, std::int64_t in, const float* b,
                            std::int64_t columns, float* c) {
    using namespace half_weight_kernel;
    withKernel(instructions, [&](const auto& kernel) {
        multiplyLeftWith(kernel, w, in, rows, in, b, columns, c, false);
    });
}

void multiplyHalfWeightLeft(HalfWeightInstructions instructions, const Float16* w,
                            std::int64_t rows, std::int64_t in, const Float16* b,
                            std::int64_t columns, float* c) {
    using namespace half_weight_kernel;
    withKernel(instructions, [&](const auto& kernel) {
        multiplyLeftWith(kernel, w, in, rows, in, b, columns, c, false);
    });
}

void multiplyHalfWeightLeftPart(HalfWeightInstructions instructions, const Float16* w,
                                std::int64_t ldw, std::int64_t rows, std::int64_t in,
                                const float* b, std::int64_t columns, float* c, bool accumulate) {
    using namespace half_weight_kernel;
    withKernel(instructions, [&](const auto& kernel) {
        multiplyLeftWith(kernel, w, ldw, rows, in, b, columns, c, accumulate);
    });
}

void multiplyHalfWeightLeftPanels(HalfWeightInstructions instructions, const Float16* w,
                                  std::int64_t ldw, std::int64_t rows, std::int64_t in,
                                  const float* panels, std::int64_t columns, float* c,
                                  bool accumulate) {
    using namespace half_weight_kernel;
    withKernel(instructions, [&](const auto& kernel) {
        multiplyLeftWith(kernel, w, ldw, rows, in, panels, columns, c, accumulate, panels);
    });
}

#else

bool processorRuns(HalfWeightInstructions instructions) {
    return instructions == HalfWeightInstructions::None;
}

HalfWeightInstructions halfWeightInstructions() {
    return HalfWeightInstructions::None;
}

void packHalfWeightPanels(const Float16* w, std::int64_t count, std::int64_t in,
                          std::int64_t panel0, std::int64_t panel1, Float16* panels) {
    packPanelsPlainly(w, count, in, panel0, panel1, panels);
}

void multiplyHalfWeight(HalfWeightInstructions, const float*, std::int64_t, std::int64_t,
                        const Float16*, std::int64_t, float, float*, std::int64_t) {}

void multiplyHalfWeight(HalfWeightInstructions, const Float16*, std::int64_t, std::int64_t,
                        const Float16*, std::int64_t, float, float*, std::int64_t) {}

std::int64_t packedRowsSize(HalfWeightInstructions, std::int64_t, std::int64_t) {
    return 0;
}

std::int64_t packedRowTiles(HalfWeightInstructions, std::int64_t) {
    return 0;
}

std::int64_t packedTileRows(HalfWeightInstructions) {
    return 0;
}

void packRowTiles(HalfWeightInstructions, const float*, std::int64_t, std::int64_t, std::int64_t,
                  std::int64_t, std::int64_t, float*) {}

void packRowTiles(HalfWeightInstructions, const Float16*, std::int64_t, std::int64_t, std::int64_t,
                  std::int64_t, std::int64_t, float*) {}

void packTransposedRowTiles(HalfWeightInstructions, const Float16*, std::int64_t, std::int64_t,
                            std::int64_t, std::int64_t, std::int64_t, float*) {}

void packTransposedRowTiles(HalfWeightInstructions, const float*, std::int64_t, std::int64_t,
                            std::int64_t, std::int64_t, std::int64_t, float*) {}

void multiplyPackedHalfWeight(HalfWeightInstructions, const float*, std::int64_t, std::int64_t,
                              const Float16*, std::int64_t, std::int64_t, float, float*,
                              std::int64_t) {}

void multiplyPackedHalfWeightPanels(HalfWeightInstructions, const float*, std::int64_t,
                                    std::int64_t, const Float16*, std::int64_t, std::int64_t,
                                    std::int64_t, std::int64_t, std::int64_t, float, float*,
                                    std::int64_t) {}

void multiplyPackedHalfWeightPanelsInto(HalfWeightInstructions, const float*, std::int64_t,
                                        std::int64_t, const Float16*, std::int64_t, std::int64_t,
                                        std::int64_t, std::int64_t, std::int64_t,
                                        const HalfWeightBlockSink&) {}

void multiplyHalfWeightLeft(HalfWeightInstructions, const Float16*, std::int64_t, std::int64_t,
                            const float*, std::int64_t, float*) {}

void multiplyHalfWeightLeft(HalfWeightInstructions, const Float16*, std::int64_t, std::int64_t,
                            const Float16*, std::int64_t, float*) {}

void multiplyHalfWeightLeftPart(HalfWeightInstructions, const Float16*, std::int64_t, std::int64_t,
                                std::int64_t, const float*, std::int64_t, float*, bool) {}

void multiplyHalfWeightLeftPanels(HalfWeightInstructions, const Float16*, std::int64_t,
                                  std::int64_t, std::int64_t, const float*, std::int64_t, float*,
                                  bool) {}

#endif

}  // namespace korvane::platform::ml::runtime::ops
