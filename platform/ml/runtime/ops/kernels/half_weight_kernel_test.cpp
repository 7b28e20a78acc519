#include "platform/ml/runtime/ops/kernels/half_weight_kernel.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "platform/ml/runtime/ops/kernels/half_weight_blocks.h"

namespace korvane::platform::ml::runtime::ops {
namespace half_weight_kernel_test {

struct ProductShape {
    std::int64_t rows;
    std::int64_t in;
    std::int64_t count;
};

// Every shape the kernel cuts differently: single values, register tiles and weight panels that
// are partly filled, depths that end inside a group of sixteen, and sizes past each packed block
// (rows past one block of A, weight rows past one block of W, depth past one block of both).
const ProductShape kShapes[] = {
    {1, 1, 1},
    {1, 16, 32},
    {12, 16, 32},
    {13, 17, 33},
    {5, 15, 100},
    {250, 512, 64},
    {11, 300, 47},
    {600, 40, 20},
    // A last panel whose second half is partly filled.
    {9, 40, 58},
    {30, 600, 300},
    {253, 257, 290},
    // Blocks of both W's rows and B's columns with rows outside in W · B (above, columns are).
    {260, 20, 520},
};

// The kernel's forms this processor runs, the widest last.
std::vector<HalfWeightInstructions> formsHere() {
    std::vector<HalfWeightInstructions> forms;
    for (const auto instructions : {HalfWeightInstructions::Avx2, HalfWeightInstructions::Avx512}) {
        if (processorRuns(instructions)) {
            forms.push_back(instructions);
        }
    }
    return forms;
}

const char* formName(HalfWeightInstructions instructions) {
    return instructions == HalfWeightInstructions::Avx512 ? "AVX-512" : "AVX2";
}

// Each fp16 value widened once: the references below read every weight once per row or column
// of the product.
std::vector<double> widened(const std::vector<Float16>& halves) {
    std::vector<double> values(halves.size());
    for (std::size_t i = 0; i < halves.size(); ++i)
        values[i] = double(halves[i].toFloat());
    return values;
}

// C = A · Wᵀ + beta · C in double precision, from the fp16 weights as stored.
std::vector<float> reference(const std::vector<float>& a, const std::vector<Float16>& halfW,
                             std::vector<float> c, const ProductShape& s, float beta,
                             std::int64_t ldc) {
    const std::vector<double> w = widened(halfW);
    for (std::int64_t i = 0; i < s.rows; ++i) {
        for (std::int64_t j = 0; j < s.count; ++j) {
            double sum = beta == 0.0f ? 0.0 : double(beta) * c[i * ldc + j];
            for (std::int64_t k = 0; k < s.in; ++k) {
                sum += double(a[i * s.in + k]) * w[j * s.in + k];
            }
            c[i * ldc + j] = static_cast<float>(sum);
        }
    }
    return c;
}

TEST(HalfWeightKernel, MatchesTheProductOfTheWidenedWeightForEveryBlockingOfTheShape) {
    const std::vector<HalfWeightInstructions> forms = formsHere();
    if (forms.empty()) {
        GTEST_SKIP() << "the processor runs no form of the kernel";
    }
    std::mt19937 random(41);
    std::uniform_real_distribution<float> values(-1.0f, 1.0f);
    for (const HalfWeightInstructions instructions : forms) {
        SCOPED_TRACE(formName(instructions));
        // A in float32, or in half precision (widened as its tiles are packed).
        for (const bool halfA : {false, true}) {
            for (const ProductShape& s : kShapes) {
                for (const float beta : {0.0f, 1.0f, 0.5f}) {
                    SCOPED_TRACE(fmt::format("rows {} in {} count {} beta {} A {}", s.rows, s.in,
                                             s.count, beta, halfA ? "fp16" : "fp32"));
                    // C is wider than the product: columns past `count` must keep their values.
                    const std::int64_t ldc = s.count + 3;
                    std::vector<float> a(static_cast<std::size_t>(s.rows * s.in));
                    for (float& value : a)
                        value = values(random);
                    std::vector<Float16> w(static_cast<std::size_t>(s.count * s.in));
                    for (Float16& value : w)
                        value = Float16::fromFloat(values(random));
                    std::vector<float> c(static_cast<std::size_t>(s.rows * ldc));
                    // beta 0 ignores C: NaN there must not reach the result.
                    for (float& value : c)
                        value = beta == 0.0f ? std::nanf("") : values(random);
                    for (std::int64_t i = 0; i < s.rows; ++i) {
                        for (std::int64_t j = s.count; j < ldc; ++j)
                            c[i * ldc + j] = 7.0f;
                    }
                    std::vector<Float16> halves(a.size());
                    if (halfA) {
                        for (std::size_t i = 0; i < a.size(); ++i) {
                            halves[i] = Float16::fromFloat(a[i]);
                            a[i] = halves[i].toFloat();
                        }
                    }
                    const std::vector<float> expected = reference(a, w, c, s, beta, ldc);
                    if (halfA) {
                        multiplyHalfWeight(instructions, halves.data(), s.rows, s.in, w.data(),
                                           s.count, beta, c.data(), ldc);
                    } else {
                        multiplyHalfWeight(instructions, a.data(), s.rows, s.in, w.data(), s.count,
                                           beta, c.data(), ldc);
                    }
                    int wrong = 0;
                    for (std::size_t i = 0; i < c.size() && wrong < 5; ++i) {
                        const float tolerance = 1e-5f * (1.0f + std::sqrt(float(s.in)));
                        if (!(std::fabs(c[i] - expected[i]) <= tolerance)) {
                            ADD_FAILURE() << "at row " << i / ldc << ", column " << i % ldc << ": "
                                          << c[i] << " for " << expected[i];
                            ++wrong;
                        }
                    }
                }
            }
        }
    }
}

// The unit-kernel convolution's form, C = W · B: the weight's rows are widened on the broadcast
// side, so its blocks and tails fall where the other form's do not.
TEST(HalfWeightKernel, MatchesTheProductOfTheWidenedWeightOnTheLeftForEveryBlockingOfTheShape) {
    const std::vector<HalfWeightInstructions> forms = formsHere();
    if (forms.empty()) {
        GTEST_SKIP() << "the processor runs no form of the kernel";
    }
    std::mt19937 random(42);
    std::uniform_real_distribution<float> values(-1.0f, 1.0f);
    for (const HalfWeightInstructions instructions : forms) {
        SCOPED_TRACE(formName(instructions));
        // B in float32, or in half precision (widened as its panels are packed).
        for (const bool halfB : {false, true})
            for (const ProductShape& s : kShapes) {
                // W[rows, in] · B[in, columns], with columns = s.count.
                SCOPED_TRACE(fmt::format("rows {} in {} columns {} B {}", s.rows, s.in, s.count,
                                         halfB ? "fp16" : "fp32"));
                std::vector<Float16> w(static_cast<std::size_t>(s.rows * s.in));
                for (Float16& value : w)
                    value = Float16::fromFloat(values(random));
                std::vector<float> b(static_cast<std::size_t>(s.in * s.count));
                for (float& value : b)
                    value = values(random);
                std::vector<Float16> halves(b.size());
                if (halfB) {
                    for (std::size_t i = 0; i < b.size(); ++i) {
                        halves[i] = Float16::fromFloat(b[i]);
                        b[i] = halves[i].toFloat();
                    }
                }
                // The product ignores C's previous contents.
                std::vector<float> c(static_cast<std::size_t>(s.rows * s.count), std::nanf(""));
                if (halfB) {
                    multiplyHalfWeightLeft(instructions, w.data(), s.rows, s.in, halves.data(),
                                           s.count, c.data());
                } else {
                    multiplyHalfWeightLeft(instructions, w.data(), s.rows, s.in, b.data(), s.count,
                                           c.data());
                }
                const std::vector<double> wideW = widened(w);
                int wrong = 0;
                for (std::int64_t i = 0; i < s.rows && wrong < 5; ++i) {
                    for (std::int64_t j = 0; j < s.count && wrong < 5; ++j) {
                        double expected = 0;
                        for (std::int64_t k = 0; k < s.in; ++k)
                            expected += wideW[i * s.in + k] * double(b[k * s.count + j]);
                        const float tolerance = 1e-5f * (1.0f + std::sqrt(float(s.in)));
                        const float got = c[i * s.count + j];
                        if (!(std::fabs(got - expected) <= tolerance)) {
                            ADD_FAILURE() << "at row " << i << ", column " << j << ": " << got
                                          << " for " << expected;
                            ++wrong;
                        }
                    }
                }
            }
    }
}

// A product cut along the inner dimension at multiples of the kernel's depth block, the first
// part written and the others added, as an unfolded image is multiplied a block of rows at a
// time: the sums of the uncut product, bit for bit, whatever the parts' widths and the row and
// column blocks (a part that read W's rows at the wrong stride, or wrote over C, shows).
TEST(HalfWeightKernel, ProductInPartsOfTheInnerDimensionHasTheWholeProductsSums) {
    const std::vector<HalfWeightInstructions> forms = formsHere();
    if (forms.empty()) {
        GTEST_SKIP() << "the processor runs no form of the kernel";
    }
    std::mt19937 random(43);
    std::uniform_real_distribution<float> values(-1.0f, 1.0f);
    for (const HalfWeightInstructions instructions : forms) {
        SCOPED_TRACE(formName(instructions));
        const struct {
            std::int64_t rows, in, columns, part;
        } table[] = {
            {13, 700, 45, kHalfWeightDepthBlock},
            {260, 520, 300, kHalfWeightDepthBlock},
            {256, 2304, 256, 2 * kHalfWeightDepthBlock},
            {5, 257, 33, kHalfWeightDepthBlock},
        };
        for (const auto& s : table) {
            SCOPED_TRACE(fmt::format("rows {} in {} columns {} parts of {}", s.rows, s.in,
                                     s.columns, s.part));
            std::vector<Float16> w(static_cast<std::size_t>(s.rows * s.in));
            for (Float16& value : w)
                value = Float16::fromFloat(values(random));
            std::vector<float> b(static_cast<std::size_t>(s.in * s.columns));
            for (float& value : b)
                value = values(random);
            std::vector<float> whole(static_cast<std::size_t>(s.rows * s.columns));
            multiplyHalfWeightLeft(instructions, w.data(), s.rows, s.in, b.data(), s.columns,
                                   whole.data());
            std::vector<float> parts(whole.size(), std::nanf(""));
            for (std::int64_t p0 = 0; p0 < s.in; p0 += s.part) {
                const std::int64_t depth = std::min(s.part, s.in - p0);
                multiplyHalfWeightLeftPart(instructions, w.data() + p0, s.in, s.rows, depth,
                                           b.data() + p0 * s.columns, s.columns, parts.data(),
                                           p0 > 0);
            }
            std::size_t differing = 0;
            for (std::size_t i = 0; i < whole.size(); ++i)
                differing += std::memcmp(&whole[i], &parts[i], sizeof(float)) != 0 ? 1 : 0;
            EXPECT_EQ(differing, 0u);
        }
    }
}

// A weight laid out as panels at load, multiplied by rows and columns of it (as the threads'
// bands are): the sums of the row-major weight's product, bit for bit, for row blocks of one tile
// and of many, panels partly filled, depths that end inside a block, and C wider than a band (a
// band that widened the wrong columns of a panel, or read past a short depth block, shows).
// The blocks products use, put back when a test that changes them ends.
class BlocksInUse {
public:
    BlocksInUse() : before_(halfWeightBlocks()) {}
    ~BlocksInUse() { useHalfWeightBlocks(before_); }
    BlocksInUse(const BlocksInUse&) = delete;
    BlocksInUse& operator=(const BlocksInUse&) = delete;

private:
    HalfWeightBlocks before_;
};

TEST(HalfWeightKernel, WeightInPanelsHasTheRowMajorWeightsSums) {
    const std::vector<HalfWeightInstructions> forms = formsHere();
    if (forms.empty()) {
        GTEST_SKIP() << "the processor runs no form of the kernel";
    }
    const BlocksInUse restore;
    // The largest blocks (1 MiB of L2), those of a 512 KiB L2, and the smallest any kernel runs:
    // every one gives the sums of the first, bit for bit.
    const HalfWeightBlocks blockTable[] = {
        halfWeightBlocksFor(std::int64_t{1} << 20), halfWeightBlocksFor(512 << 10), {12, 32}};
    std::mt19937 random(44);
    std::uniform_real_distribution<float> values(-1.0f, 1.0f);
    const struct {
        std::int64_t rows, in, count;
        // The band multiplied: weight rows row0 .. row0 + width (row0 a multiple of 32).
        std::int64_t row0, width;
    } table[] = {
        {1, 1, 1, 0, 1},
        {5, 40, 20, 0, 20},
        {7, 300, 47, 0, 47},
        {250, 512, 96, 32, 64},
        {253, 257, 290, 256, 34},
        {260, 520, 100, 0, 100},
        {13, 17, 33, 32, 1},
        // A band past one block of rows, columns and depth, handed to a sink block by block.
        {260, 300, 290, 0, 290},
    };
    for (const HalfWeightInstructions instructions : forms) {
        SCOPED_TRACE(formName(instructions));
        for (const auto& s : table) {
            for (const float beta : {0.0f, 0.5f}) {
                SCOPED_TRACE(fmt::format("rows {} in {} count {} band {}+{} beta {}", s.rows, s.in,
                                         s.count, s.row0, s.width, beta));
                std::vector<float> a(static_cast<std::size_t>(s.rows * s.in));
                for (float& value : a)
                    value = values(random);
                std::vector<Float16> w(static_cast<std::size_t>(s.count * s.in));
                for (Float16& value : w)
                    value = Float16::fromFloat(values(random));
                std::vector<Float16> panels(
                    static_cast<std::size_t>(halfWeightPanelsSize(s.count, s.in)));
                packHalfWeightPanels(
                    w.data(), s.count, s.in, 0,
                    (s.count + kHalfWeightPanelColumns - 1) / kHalfWeightPanelColumns,
                    panels.data());
                // C is wider than the band: its columns past the band keep their values.
                const std::int64_t ldc = s.width + 5;
                std::vector<float> before(static_cast<std::size_t>(s.rows * ldc));
                for (float& value : before)
                    value = values(random);
                std::vector<float> reference;
                for (const HalfWeightBlocks& blocks : blockTable) {
                    SCOPED_TRACE(fmt::format("blocks {} x {}", blocks.rows, blocks.columns));
                    useHalfWeightBlocks(blocks);
                    std::vector<float> packed(
                        static_cast<std::size_t>(packedRowsSize(instructions, s.rows, s.in)));
                    packRowTiles(instructions, a.data(), s.in, s.rows, s.in, 0,
                                 packedRowTiles(instructions, s.rows), packed.data());
                    std::vector<float> expected = before;
                    std::vector<float> got = before;
                    multiplyPackedHalfWeight(instructions, packed.data(), s.rows, s.in,
                                             w.data() + s.row0 * s.in, s.in, s.width, beta,
                                             expected.data(), ldc);
                    multiplyPackedHalfWeightPanels(instructions, packed.data(), s.rows, s.in,
                                                   panels.data(), s.count, s.in, s.row0, 0, s.width,
                                                   beta, got.data(), ldc);
                    if (reference.empty()) {
                        reference = expected;
                    }
                    std::size_t differing = 0;
                    std::size_t differingFromReference = 0;
                    for (std::size_t i = 0; i < got.size(); ++i) {
                        differing += std::memcmp(&got[i], &expected[i], sizeof(float)) != 0 ? 1 : 0;
                        differingFromReference +=
                            std::memcmp(&expected[i], &reference[i], sizeof(float)) != 0 ? 1 : 0;
                    }
                    EXPECT_EQ(differing, 0u);
                    EXPECT_EQ(differingFromReference, 0u);
                    if (beta != 0.0f) {
                        continue;
                    }
                    // The same sums block by block: each value of the band handed over once, to
                    // its own row and column, in blocks no larger than those in use.
                    struct Blocks {
                        std::vector<float> c;
                        std::vector<int> handed;
                        std::int64_t ldc;
                        std::int64_t maximumRows, maximumColumns;
                        std::size_t oversized = 0;
                    } blocksHanded{std::vector<float>(got.size(), 0.0f),
                                   std::vector<int>(got.size(), 0), ldc,
                                   halfWeightRowBlock(blocks, s.rows), blocks.columns};
                    const HalfWeightBlockSink sink{
                        [](void* context, std::int64_t r0, std::int64_t count, std::int64_t j0,
                           std::int64_t width, float* block, std::int64_t ldb) {
                            auto& into = *static_cast<Blocks*>(context);
                            into.oversized +=
                                count > into.maximumRows || width > into.maximumColumns ? 1 : 0;
                            for (std::int64_t r = 0; r < count; ++r) {
                                for (std::int64_t j = 0; j < width; ++j) {
                                    const auto at =
                                        static_cast<std::size_t>((r0 + r) * into.ldc + j0 + j);
                                    into.c[at] = block[r * ldb + j];
                                    ++into.handed[at];
                                }
                            }
                        },
                        &blocksHanded};
                    multiplyPackedHalfWeightPanelsInto(instructions, packed.data(), s.rows, s.in,
                                                       panels.data(), s.count, s.in, s.row0, 0,
                                                       s.width, sink);
                    std::size_t differingBlocks = 0;
                    std::size_t wrongCounts = 0;
                    for (std::int64_t r = 0; r < s.rows; ++r) {
                        for (std::int64_t j = 0; j < ldc; ++j) {
                            const auto at = static_cast<std::size_t>(r * ldc + j);
                            wrongCounts += blocksHanded.handed[at] != (j < s.width ? 1 : 0) ? 1 : 0;
                            if (j < s.width && std::memcmp(&blocksHanded.c[at], &expected[at],
                                                           sizeof(float)) != 0) {
                                ++differingBlocks;
                            }
                        }
                    }
                    EXPECT_EQ(wrongCounts, 0u);
                    EXPECT_EQ(differingBlocks, 0u);
                    EXPECT_EQ(blocksHanded.oversized, 0u);
                }
            }
        }
    }
}

}  // namespace half_weight_kernel_test
}  // namespace korvane::platform::ml::runtime::ops
