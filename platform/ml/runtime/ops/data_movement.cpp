#include "platform/ml/runtime/ops/data_movement.h"

#include <atomic>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// Set while a ScopedPlainTransposeRoad holds two-byte transposes to the plain road.
std::atomic<bool> plainTransposeHeld{false};

#if defined(__x86_64__)
const bool kTransposeHasAvx512 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vl");
}();

constexpr std::int64_t kTileSourceRows = 16;
constexpr std::int64_t kTileSourceColumns = 32;

// Transposes a tile of up to 16 x 32 two-byte values: target[c * targetStride + r] =
// source[r * sourceStride + c] for r < sourceRows, c < sourceColumns. Each 128-bit lane runs the
// usual three unpack steps of an 8 x 8 transpose (rows 0-7 and rows 8-15 apart), which leaves in
// lane L of vector c column 8L + c; one two-source permute per pair then joins the halves of rows
// 0-7 and 8-15 of two target rows. A partial tile reads and writes under masks, so it touches
// nothing outside its values. GCC 12's AVX-512 unpack and extract intrinsics pass an undefined
// vector through as the masked-off source, which its -Wuninitialized and -Wmaybe-uninitialized
// report at every use.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
__attribute__((target("avx512f,avx512bw,avx512vl"))) void transposeTile16x32(
    const std::uint16_t* source, std::int64_t sourceStride, std::uint16_t* target,
    std::int64_t targetStride, int sourceRows, int sourceColumns) {
    const auto columnLanes = static_cast<__mmask32>(
        sourceColumns >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << sourceColumns) - 1);
    const auto rowLanes = static_cast<__mmask16>((std::uint32_t{1} << sourceRows) - 1);
    __m512i half[2][8];
    for (int h = 0; h < 2; ++h) {
        __m512i r[8];
        for (int k = 0; k < 8; ++k) {
            const int row = h * 8 + k;
            r[k] = row < sourceRows
                       ? _mm512_maskz_loadu_epi16(columnLanes, source + row * sourceStride)
                       : _mm512_setzero_si512();
        }
        __m512i pairs[8];
        for (int k = 0; k < 4; ++k) {
            pairs[2 * k] = _mm512_unpacklo_epi16(r[2 * k], r[2 * k + 1]);
            pairs[2 * k + 1] = _mm512_unpackhi_epi16(r[2 * k], r[2 * k + 1]);
        }
        // quads[4g + q]: rows 4g to 4g + 3 of columns 2q, 2q + 1 of each lane.
        __m512i quads[8];
        for (int g = 0; g < 2; ++g) {
            const __m512i* a = pairs + 4 * g;
            quads[4 * g + 0] = _mm512_unpacklo_epi32(a[0], a[2]);
            quads[4 * g + 1] = _mm512_unpackhi_epi32(a[0], a[2]);
            quads[4 * g + 2] = _mm512_unpacklo_epi32(a[1], a[3]);
            quads[4 * g + 3] = _mm512_unpackhi_epi32(a[1], a[3]);
        }
        for (int q = 0; q < 4; ++q) {
            half[h][2 * q] = _mm512_unpacklo_epi64(quads[q], quads[4 + q]);
            half[h][2 * q + 1] = _mm512_unpackhi_epi64(quads[q], quads[4 + q]);
        }
    }
    const __m512i evenLanes = _mm512_set_epi64(13, 12, 5, 4, 9, 8, 1, 0);
    const __m512i oddLanes = _mm512_set_epi64(15, 14, 7, 6, 11, 10, 3, 2);
    // Target rows c, 8 + c, 16 + c and 24 + c; those past the tile's source columns stay unwritten.
    for (int c = 0; c < 8; ++c) {
        const __m512i low = _mm512_permutex2var_epi64(half[0][c], evenLanes, half[1][c]);
        const __m512i high = _mm512_permutex2var_epi64(half[0][c], oddLanes, half[1][c]);
        const __m256i rows[4] = {_mm512_castsi512_si256(low), _mm512_castsi512_si256(high),
                                 _mm512_extracti64x4_epi64(low, 1),
                                 _mm512_extracti64x4_epi64(high, 1)};
        for (int part = 0; part < 4; ++part) {
            const int row = 8 * part + c;
            if (row < sourceColumns) {
                _mm256_mask_storeu_epi16(target + row * targetStride, rowLanes, rows[part]);
            }
        }
    }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// out[o, i, j] = source[base + outer offset of o + i + j * columnStride] for the target rows
// [rowBegin, rowEnd) (at most 32) of one outer block, `columns` values a row, in tiles of 16
// columns, the last one partial.
void transposeRowsWide(const std::uint16_t* source, std::uint16_t* target, std::int64_t rowBegin,
                       std::int64_t rowEnd, std::int64_t columns, std::int64_t columnStride) {
    const auto width = static_cast<int>(rowEnd - rowBegin);
    for (std::int64_t j = 0; j < columns; j += kTileSourceRows) {
        transposeTile16x32(source + rowBegin + j * columnStride, columnStride,
                           target + rowBegin * columns + j, columns,
                           static_cast<int>(std::min(kTileSourceRows, columns - j)), width);
    }
}

// Transposes an 8 x 8 tile of two-byte values with SSE2, which every x86-64 processor has:
// target[c * targetStride + r] = source[r * sourceStride + c], in three rounds of unpacks.
inline void transposeTile8x8(const std::uint16_t* source, std::int64_t sourceStride,
                             std::uint16_t* target, std::int64_t targetStride) {
    __m128i r[8];
    for (int k = 0; k < 8; ++k) {
        r[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + k * sourceStride));
    }
    // pairs[2k], pairs[2k + 1]: columns 0-3 and 4-7 of rows 2k and 2k + 1, interleaved.
    __m128i pairs[8];
    for (int k = 0; k < 4; ++k) {
        pairs[2 * k] = _mm_unpacklo_epi16(r[2 * k], r[2 * k + 1]);
        pairs[2 * k + 1] = _mm_unpackhi_epi16(r[2 * k], r[2 * k + 1]);
    }
    // quads[4g + q]: columns 2q and 2q + 1 of rows 4g to 4g + 3.
    __m128i quads[8];
    for (int g = 0; g < 2; ++g) {
        const __m128i* a = pairs + 4 * g;
        quads[4 * g + 0] = _mm_unpacklo_epi32(a[0], a[2]);
        quads[4 * g + 1] = _mm_unpackhi_epi32(a[0], a[2]);
        quads[4 * g + 2] = _mm_unpacklo_epi32(a[1], a[3]);
        quads[4 * g + 3] = _mm_unpackhi_epi32(a[1], a[3]);
    }
    for (int q = 0; q < 4; ++q) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + 2 * q * targetStride),
                         _mm_unpacklo_epi64(quads[q], quads[4 + q]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + (2 * q + 1) * targetStride),
                         _mm_unpackhi_epi64(quads[q], quads[4 + q]));
    }
}

// transposeRowsWide's work without AVX-512: whole 8 x 8 tiles, eight source rows at a time (so
// each source line is read whole while it is in L1), the edges value by value. Value by value
// throughout, a 250 x 512 swap took 1.5 ns a value.
void transposeRowsNarrow(const std::uint16_t* source, std::uint16_t* target, std::int64_t rowBegin,
                         std::int64_t rowEnd, std::int64_t columns, std::int64_t columnStride) {
    const std::int64_t wholeRows = rowBegin + (rowEnd - rowBegin) / 8 * 8;
    const std::int64_t wholeColumns = columns / 8 * 8;
    for (std::int64_t j0 = 0; j0 < wholeColumns; j0 += 8) {
        for (std::int64_t i0 = rowBegin; i0 < wholeRows; i0 += 8) {
            transposeTile8x8(source + i0 + j0 * columnStride, columnStride,
                             target + i0 * columns + j0, columns);
        }
    }
    for (std::int64_t i = rowBegin; i < rowEnd; ++i) {
        for (std::int64_t j = i < wholeRows ? wholeColumns : 0; j < columns; ++j) {
            target[i * columns + j] = source[i + j * columnStride];
        }
    }
}

// A two-byte copy whose last two axes read the source transposed (the next-to-last output axis
// walks the source one value at a time, the last with a larger positive stride), in 32-row blocks
// of each outer index spread over the threads: 16 x 32 tiles where the processor has AVX-512 (F,
// BW and VL), 8 x 8 ones elsewhere. False when the copy is not of that form.
template <class Element>
bool transposeTiled(const Element* source, Element* target, const Shape& shape,
                    const std::vector<std::int64_t>& strides, std::int64_t base) {
    if constexpr (sizeof(Element) != 2) {
        return false;
    } else {
        const std::size_t rank = shape.size();
        if (plainTransposeHeld.load(std::memory_order_relaxed) || rank < 2 ||
            strides[rank - 2] != 1 || strides[rank - 1] <= 1) {
            return false;
        }
        const auto transposeRows = kTransposeHasAvx512 ? transposeRowsWide : transposeRowsNarrow;
        const std::int64_t rows = shape[rank - 2];
        const std::int64_t columns = shape[rank - 1];
        const std::int64_t outer = elementCount(shape) / (rows * columns);
        const std::int64_t blocksPerOuter = (rows + kTileSourceColumns - 1) / kTileSourceColumns;
        const auto* from = reinterpret_cast<const std::uint16_t*>(source);
        auto* to = reinterpret_cast<std::uint16_t*>(target);
        parallelFor(
            outer * blocksPerOuter,
            std::max<std::int64_t>(1, 16384 / (kTileSourceColumns * columns)),
            [&](std::int64_t begin, std::int64_t end) {
                for (std::int64_t block = begin; block < end; ++block) {
                    std::int64_t o = block / blocksPerOuter;
                    std::int64_t offset = base;
                    for (std::size_t d = rank - 2; d-- > 0;) {
                        offset += (o % shape[d]) * strides[d];
                        o /= shape[d];
                    }
                    const std::int64_t first = (block % blocksPerOuter) * kTileSourceColumns;
                    transposeRows(from + offset, to + (block / blocksPerOuter) * rows * columns,
                                  first, std::min(rows, first + kTileSourceColumns), columns,
                                  strides[rank - 1]);
                }
            });
        return true;
    }
}
#endif

template <class Element>
void stridedLoop(const Element* source, Element* target, const Shape& shape,
                 const std::vector<std::int64_t>& strides, std::int64_t base) {
    const std::int64_t total = elementCount(shape);
    if (total <= 0) {
        return;
    }
    if (shape.empty()) {
        target[0] = source[base];
        return;
    }
#if defined(__x86_64__)
    if (transposeTiled(source, target, shape, strides, base)) {
        return;
    }
#endif
    const std::size_t rank = shape.size();
    const std::int64_t inner = shape.back();
    const std::int64_t innerStride = strides.back();
    const std::int64_t rows = total / inner;
    parallelFor(rows, std::max<std::int64_t>(1, 16384 / std::max<std::int64_t>(inner, 1)),
                [&](std::int64_t begin, std::int64_t end) {
                    std::vector<std::int64_t> index(rank, 0);
                    std::int64_t rest = begin;
                    for (std::size_t d = rank - 1; d-- > 0;) {
                        index[d] = rest % shape[d];
                        rest /= shape[d];
                    }
                    for (std::int64_t row = begin; row < end; ++row) {
                        std::int64_t offset = base;
                        for (std::size_t d = 0; d + 1 < rank; ++d) {
                            offset += index[d] * strides[d];
                        }
                        Element* line = target + row * inner;
                        if (innerStride == 1) {
                            std::memcpy(line, source + offset,
                                        static_cast<std::size_t>(inner) * sizeof(Element));
                        } else {
                            for (std::int64_t j = 0; j < inner; ++j) {
                                line[j] = source[offset + j * innerStride];
                            }
                        }
                        for (std::size_t d = rank - 1; d-- > 0;) {
                            if (++index[d] < shape[d]) {
                                break;
                            }
                            index[d] = 0;
                        }
                    }
                });
}

template <class Element>
void offsetLoop(const Element* source, Element* target, const std::vector<std::int64_t>& offsets,
                const Element* fill) {
    const auto total = static_cast<std::int64_t>(offsets.size());
    parallelFor(total, 1 << 15, [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t i = begin; i < end; ++i) {
            const std::int64_t from = offsets[static_cast<std::size_t>(i)];
            target[i] = from >= 0 ? source[from] : (fill ? *fill : Element{});
        }
    });
}

template <class Fn>
void byElementSize(int bytes, Fn&& fn) {
    switch (bytes) {
        case 1:
            fn(std::uint8_t{});
            break;
        case 2:
            fn(std::uint16_t{});
            break;
        case 4:
            fn(std::uint32_t{});
            break;
        default:
            fn(std::uint64_t{});
            break;
    }
}

}  // namespace

Result<Tensor> copyStrided(const Tensor& x, const Shape& outShape,
                           const std::vector<std::int64_t>& strides, std::int64_t base) {
    if (isSubByte(x.dtype())) {
        return fail(Error{std::string(kInvalidInputError), "packed sub-byte data cannot be moved"});
    }
    KORVANE_TRY(out, Tensor::uninitialized(x.dtype(), outShape));
    if (x.dtype() == DType::String) {
        auto& target = out.mutableStrings();
        const auto& source = x.strings();
        std::vector<std::int64_t> index(outShape.size(), 0);
        for (std::size_t i = 0; i < target.size(); ++i) {
            std::int64_t offset = base;
            for (std::size_t d = 0; d < outShape.size(); ++d) {
                offset += index[d] * strides[d];
            }
            target[i] = source[static_cast<std::size_t>(offset)];
            for (std::size_t d = outShape.size(); d-- > 0;) {
                if (++index[d] < outShape[d]) {
                    break;
                }
                index[d] = 0;
            }
        }
        return out;
    }
    auto bytes = out.mutableBytes();
    byElementSize(dtypeBits(x.dtype()) / 8, [&](auto element) {
        using Element = decltype(element);
        stridedLoop(reinterpret_cast<const Element*>(x.bytes()),
                    reinterpret_cast<Element*>(bytes.data()), outShape, strides, base);
    });
    return out;
}

Result<Tensor> copyOffsets(const Tensor& x, const Shape& outShape,
                           const std::vector<std::int64_t>& offsets, const Tensor* fill) {
    if (isSubByte(x.dtype())) {
        return fail(Error{std::string(kInvalidInputError), "packed sub-byte data cannot be moved"});
    }
    KORVANE_TRY(out, Tensor::uninitialized(x.dtype(), outShape));
    if (x.dtype() == DType::String) {
        auto& target = out.mutableStrings();
        for (std::size_t i = 0; i < target.size(); ++i) {
            target[i] = offsets[i] >= 0 ? x.strings()[static_cast<std::size_t>(offsets[i])]
                                        : (fill ? fill->strings().front() : std::string());
        }
        return out;
    }
    auto bytes = out.mutableBytes();
    byElementSize(dtypeBits(x.dtype()) / 8, [&](auto element) {
        using Element = decltype(element);
        offsetLoop(reinterpret_cast<const Element*>(x.bytes()),
                   reinterpret_cast<Element*>(bytes.data()), offsets,
                   fill ? reinterpret_cast<const Element*>(fill->bytes()) : nullptr);
    });
    return out;
}

ScopedPlainTransposeRoad::ScopedPlainTransposeRoad()
    : previous_(plainTransposeHeld.exchange(true)) {}

ScopedPlainTransposeRoad::~ScopedPlainTransposeRoad() {
    plainTransposeHeld.store(previous_);
}

void copyElement(const Tensor& source, std::int64_t from, Tensor& target, std::int64_t to) {
    if (source.dtype() == DType::String) {
        target.mutableStrings()[static_cast<std::size_t>(to)] =
            source.strings()[static_cast<std::size_t>(from)];
        return;
    }
    const auto size = static_cast<std::size_t>(dtypeBits(source.dtype()) / 8);
    std::memcpy(target.mutableBytes().data() + static_cast<std::size_t>(to) * size,
                source.bytes() + static_cast<std::size_t>(from) * size, size);
}

}  // namespace korvane::platform::ml::runtime::ops
