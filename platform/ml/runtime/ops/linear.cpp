// Linear algebra: linear (x · weightᵀ + bias), matmul with NumPy semantics (optional transposes
// of the last two dims, rank-1 operands, broadcast batch dims) and the two einsum contractions the
// format allows. Float matrices multiply in float32: a half-precision linear weight is widened
// as the product packs it (or a band of rows at a time into a reused buffer, for OpenBLAS, where
// the processor runs no form of the half-weight kernel), so the weight file is never held twice
// nor copied whole on each call; half-precision batched products with a batch for every thread
// run on the half-weight kernel where the processor has one of its forms; other float products go
// through OpenBLAS sgemm; integer products run a plain 64-bit loop.

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <vector>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/gemm.h"
#include "platform/ml/runtime/ops/kernels/half_weight_kernel.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// Output dtype of a product: the non-const operand's; callers pass x's.
Result<Tensor> finish(Tensor out, DType type) {
    if (isFloat(type)) {
        return narrowTo(std::move(out), type);
    }
    return out.castTo(type);
}

// C[M,N] (+)= op(A)[M,K] · op(B)[K,N] for one batch, integers in 64 bits.
void integerProduct(const std::int64_t* a, bool transA, const std::int64_t* b, bool transB,
                    std::int64_t* c, std::int64_t m, std::int64_t n, std::int64_t k) {
    for (std::int64_t i = 0; i < m; ++i) {
        for (std::int64_t j = 0; j < n; ++j) {
            std::uint64_t sum = 0;
            for (std::int64_t p = 0; p < k; ++p) {
                const std::int64_t av = transA ? a[p * m + i] : a[i * k + p];
                const std::int64_t bv = transB ? b[j * k + p] : b[p * n + j];
                sum += static_cast<std::uint64_t>(av) * static_cast<std::uint64_t>(bv);
            }
            c[i * n + j] += static_cast<std::int64_t>(sum);
        }
    }
}

Result<Outputs> runLinear(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(weight, call.tensor("weight"));
    const auto bias = call.optionalTensor("bias");
    if (x.rank() < 1 || weight.rank() != 2 || x.dim(-1) != weight.dim(1)) {
        return fail(call.invalid(fmt::format("x {} does not fit weight {}", shapeText(x.shape()),
                                             shapeText(weight.shape()))));
    }
    const std::int64_t in = weight.dim(1);
    const std::int64_t outFeatures = weight.dim(0);
    if (bias && bias->count() != outFeatures) {
        return fail(call.invalid(
            fmt::format("bias has {} values for {} outputs", bias->count(), outFeatures)));
    }
    const std::int64_t rows =
        in == 0 ? product(x.shape(), 0, x.shape().size() - 1) : x.count() / in;
    Shape shape = x.shape();
    shape.back() = outFeatures;
    if (!isFloat(x.dtype())) {
        if (call.weightInPanels())
            return fail(call.invalid("a weight laid out as panels needs float x"));
        KORVANE_TRY(a, x.castTo(DType::Int64));
        KORVANE_TRY(w, weight.castTo(DType::Int64));
        KORVANE_TRY(out, Tensor::zeros(DType::Int64, shape));
        auto* c = out.mutableData<std::int64_t>().data();
        if (bias) {
            for (std::int64_t r = 0; r < rows; ++r) {
                for (std::int64_t o = 0; o < outFeatures; ++o) {
                    c[r * outFeatures + o] = bias->intAt(o);
                }
            }
        }
        integerProduct(a.data<std::int64_t>().data(), false, w.data<std::int64_t>().data(), true, c,
                       rows, outFeatures, in);
        KORVANE_TRY(result, out.castTo(x.dtype()));
        return Outputs{std::move(result)};
    }
    // The weight as the products read it: row-major, or as the panels the interpreter laid out.
    const auto halfWeight = [&]() {
        const Float16* values = weight.data<Float16>().data();
        return call.weightInPanels() ? HalfWeight::panels(values) : HalfWeight(values);
    };
    if (x.dtype() == DType::Float16 && weight.dtype() == DType::Float16) {
        // A converted model's layer: the product is rounded to fp16 with its bias and activation
        // band by band as it is multiplied.
        KORVANE_TRY(half, Tensor::uninitialized(DType::Float16, shape));
        const std::optional<Tensor> biasValues =
            bias ? std::optional<Tensor>(bias->toFloat32()) : std::nullopt;
        gemmHalfWeightNarrowed(x.data<Float16>().data(), halfWeight(),
                               biasValues ? biasValues->data<float>().data() : nullptr,
                               half.mutableData<Float16>().data(), rows, outFeatures, in,
                               call.fusedActivation());
        return Outputs{std::move(half)};
    }
    KORVANE_TRY(out, uninitializedFloat(shape));
    float* c = out.mutableData<float>().data();
    float beta = 0.0f;
    if (bias) {
        const Tensor b = bias->toFloat32();
        const float* values = b.data<float>().data();
        for (std::int64_t r = 0; r < rows; ++r) {
            std::copy(values, values + outFeatures, c + r * outFeatures);
        }
        beta = 1.0f;
    } else if (in == 0) {
        std::fill(c, c + out.count(), 0.0f);
    }
    if (rows > 0 && outFeatures > 0 && in > 0) {
        if (weight.dtype() == DType::Float16) {
            const Tensor a = x.toFloat32();
            gemmHalfWeight(a.data<float>().data(), halfWeight(), beta, c, rows, outFeatures, in);
        } else {
            const Tensor a = x.toFloat32();
            const Tensor w = weight.toFloat32();
            gemm(false, true, rows, outFeatures, in, 1.0f, a.data<float>().data(), in,
                 w.data<float>().data(), in, beta, c, outFeatures);
        }
    }
    KORVANE_TRY(result, narrowActivated(std::move(out), x.dtype(), call.fusedActivation()));
    return Outputs{std::move(result)};
}

Result<Outputs> runMatmul(const OpCall& call) {
    KORVANE_TRY(x, call.tensor("x"));
    KORVANE_TRY(y, call.tensor("y"));
    KORVANE_TRY(transX, call.flag("transpose_x", false));
    KORVANE_TRY(transY, call.flag("transpose_y", false));
    if (x.rank() < 1 || y.rank() < 1) {
        return fail(call.invalid("operands must have rank 1 or more"));
    }
    if (transX && x.rank() == 1) {
        return fail(call.invalid("transpose_x needs x of rank 2 or more"));
    }
    if (transY && y.rank() == 1) {
        transY = false;
    }
    // Rank-1 operands become matrices whose extra dim is dropped from the result.
    Shape xs = x.shape();
    Shape ys = y.shape();
    const bool xVector = xs.size() == 1;
    const bool yVector = ys.size() == 1;
    if (xVector) {
        xs.insert(xs.begin(), 1);
    }
    if (yVector) {
        ys.push_back(1);
    }
    const std::int64_t m = transX ? xs[xs.size() - 1] : xs[xs.size() - 2];
    const std::int64_t k = transX ? xs[xs.size() - 2] : xs[xs.size() - 1];
    const std::int64_t ky = transY ? ys[ys.size() - 1] : ys[ys.size() - 2];
    const std::int64_t n = transY ? ys[ys.size() - 2] : ys[ys.size() - 1];
    if (k != ky) {
        return fail(call.invalid(fmt::format("inner dimensions differ: x {} and y {}",
                                             shapeText(x.shape()), shapeText(y.shape()))));
    }
    const Shape xBatch(xs.begin(), xs.end() - 2);
    const Shape yBatch(ys.begin(), ys.end() - 2);
    auto batch = broadcastShapes(xBatch, yBatch);
    if (!batch) {
        return fail(call.invalid(fmt::format("batch dims of {} and {} do not broadcast",
                                             shapeText(x.shape()), shapeText(y.shape()))));
    }
    Shape outShape = *batch;
    if (!xVector) {
        outShape.push_back(m);
    }
    if (!yVector) {
        outShape.push_back(n);
    }
    const std::int64_t batches = elementCount(*batch);
    const auto xStrides = broadcastStrides(xBatch, *batch);
    const auto yStrides = broadcastStrides(yBatch, *batch);
    auto offsets = [&](std::int64_t index, std::int64_t& xo, std::int64_t& yo) {
        xo = 0;
        yo = 0;
        for (std::size_t d = batch->size(); d-- > 0;) {
            const std::int64_t i = index % (*batch)[d];
            index /= (*batch)[d];
            xo += i * xStrides[d];
            yo += i * yStrides[d];
        }
        xo *= m * k;
        yo *= k * n;
    };
    if (!isFloat(x.dtype()) && !isFloat(y.dtype())) {
        KORVANE_TRY(a, x.castTo(DType::Int64));
        KORVANE_TRY(b, y.castTo(DType::Int64));
        KORVANE_TRY(out, Tensor::zeros(DType::Int64, outShape));
        auto* c = out.mutableData<std::int64_t>().data();
        for (std::int64_t i = 0; i < batches; ++i) {
            std::int64_t xo, yo;
            offsets(i, xo, yo);
            integerProduct(a.data<std::int64_t>().data() + xo, transX,
                           b.data<std::int64_t>().data() + yo, transY, c + i * m * n, m, n, k);
        }
        KORVANE_TRY(result, out.castTo(x.dtype()));
        return Outputs{std::move(result)};
    }
    if (x.dtype() == DType::Float16 && y.dtype() == DType::Float16 &&
        (batches > 1 || parallelThreadCount() == 1)) {
        // More than one product (attention's heads): each thread multiplies whole batches and
        // narrows each product in a buffer of its own, rather than the whole operands
        // being widened and the whole product narrowed in passes of their own. On the kernel's
        // road the half-weight kernel widens both operands as it packs them (scores X · Yᵀ and
        // context X · Y); OpenBLAS, which packs a widened copy again, spent as long packing these
        // short products (a head's 64 columns) as multiplying them. The context takes the kernel
        // on AVX2 too, where the convolutions do not (halfWeightLeftRoad()): its 250-long rows of
        // weights over 64 values ran 13% faster on one thread than OpenBLAS on widened copies,
        // 37% on four. Elsewhere, and for a transposed X, the operands are widened into the
        // thread's buffer for OpenBLAS. With fewer products than threads the road below also runs
        // one product a thread (a product inside the loop over batches runs inline), so only a
        // single product is left to it, which gemm() shares among the threads: 8 heads on 15
        // threads had taken it at a third of this road's speed.
        KORVANE_TRY(half, Tensor::uninitialized(DType::Float16, outShape));
        const Float16* xd = x.data<Float16>().data();
        const Float16* yd = y.data<Float16>().data();
        Float16* cd = half.mutableData<Float16>().data();
        const auto xSize = static_cast<std::size_t>(m * k);
        const auto ySize = static_cast<std::size_t>(k * n);
        const auto cSize = static_cast<std::size_t>(m * n);
        const HalfWeightInstructions road = halfWeightRoad();
        const bool kernel =
            road != HalfWeightInstructions::None && !transX && m > 0 && n > 0 && k > 0;
        parallelFor(batches, 1, [&](std::int64_t begin, std::int64_t end) {
            thread_local std::vector<float> buffer;
            const std::size_t floats = kernel ? cSize : xSize + ySize + cSize;
            if (buffer.size() < floats) {
                buffer.resize(floats);
            }
            float* c = buffer.data() + (floats - cSize);
            for (std::int64_t i = begin; i < end; ++i) {
                std::int64_t xo, yo;
                offsets(i, xo, yo);
                if (kernel && transY) {
                    multiplyHalfWeight(road, xd + xo, m, k, yd + yo, n, 0.0f, c, n);
                } else if (kernel) {
                    multiplyHalfWeightLeft(road, xd + xo, m, k, yd + yo, n, c);
                } else {
                    float* a = buffer.data();
                    float* b = a + xSize;
                    convertToFloat32(std::span(xd + xo, xSize), std::span(a, xSize));
                    convertToFloat32(std::span(yd + yo, ySize), std::span(b, ySize));
                    gemm(transX, transY, m, n, k, 1.0f, a, transX ? m : k, b, transY ? k : n, 0.0f,
                         c, n);
                }
                convertToFloat16(std::span<const float>(c, cSize),
                                 std::span(cd + static_cast<std::size_t>(i) * cSize, cSize));
            }
        });
        return Outputs{std::move(half)};
    }
    // One float dtype may be a constant of another precision; the result takes x's float dtype
    // (or y's when x is an integer constant).
    const DType outType = isFloat(x.dtype()) ? x.dtype() : y.dtype();
    const Tensor a = x.toFloat32();
    const Tensor b = y.toFloat32();
    KORVANE_TRY(out, uninitializedFloat(outShape));
    float* c = out.mutableData<float>().data();
    const float* ad = a.data<float>().data();
    const float* bd = b.data<float>().data();
    // Batches side by side on the pool; a single product is cut into bands by gemm().
    parallelFor(batches, 1, [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t i = begin; i < end; ++i) {
            std::int64_t xo, yo;
            offsets(i, xo, yo);
            gemm(transX, transY, m, n, k, 1.0f, ad + xo, transX ? m : k, bd + yo, transY ? k : n,
                 0.0f, c + i * m * n, n);
        }
    });
    KORVANE_TRY(result, finish(std::move(out), outType));
    return Outputs{std::move(result)};
}

// einsum: "nchw,nwhu->nchu" (rank 4) or "chw,whr->chr" (rank 3), letters renamed freely.
Result<Outputs> runEinsum(const OpCall& call) {
    KORVANE_TRY(values, call.tensors("values"));
    KORVANE_TRY(equation, call.string("equation"));
    if (values.size() != 2) {
        return fail(call.invalid("einsum takes exactly two values"));
    }
    std::string text;
    for (const char ch : equation) {
        if (ch != ' ') {
            text.push_back(ch);
        }
    }
    const auto comma = text.find(',');
    const auto arrow = text.find("->");
    if (comma == std::string::npos || arrow == std::string::npos || arrow < comma) {
        return fail(call.invalid(fmt::format("unsupported equation \"{}\"", equation)));
    }
    const std::string first = text.substr(0, comma);
    const std::string second = text.substr(comma + 1, arrow - comma - 1);
    const std::string result = text.substr(arrow + 2);
    // Letters to ids in order of first appearance.
    std::string order;
    for (const char ch : first + second + result) {
        if (order.find(ch) == std::string::npos) {
            order.push_back(ch);
        }
    }
    auto ids = [&](const std::string& part) {
        std::string out;
        for (const char ch : part) {
            out.push_back(static_cast<char>('a' + order.find(ch)));
        }
        return out;
    };
    const bool rank4 = ids(first) == "abcd" && ids(second) == "adce" && ids(result) == "abce";
    const bool rank3 = ids(first) == "abc" && ids(second) == "cbd" && ids(result) == "abd";
    const Tensor& left = values[0];
    const Tensor& right = values[1];
    if ((!rank4 && !rank3) || left.rank() != static_cast<std::int64_t>(first.size()) ||
        right.rank() != left.rank() || !isFloat(left.dtype())) {
        return fail(
            call.invalid(fmt::format("unsupported equation \"{}\" for these inputs", equation)));
    }
    // View rank 3 as rank 4 with n = 1: a [n,c,h,w], b [n,w,h,u].
    Shape as = left.shape();
    Shape bs = right.shape();
    if (rank3) {
        as.insert(as.begin(), 1);
        bs.insert(bs.begin(), 1);
    }
    auto fits = [](std::int64_t p, std::int64_t q) { return p == q || p == 1 || q == 1; };
    if (!fits(as[0], bs[0]) || !fits(as[2], bs[2]) || as[3] != bs[1]) {
        return fail(call.invalid("einsum operand shapes do not fit"));
    }
    const std::int64_t batchN = std::max(as[0], bs[0]);
    const std::int64_t heights = std::max(as[2], bs[2]);
    const std::int64_t channels = as[1];
    const std::int64_t width = as[3];
    const std::int64_t units = bs[3];
    const Tensor a = left.toFloat32();
    const Tensor b = right.toFloat32();
    const float* ad = a.data<float>().data();
    const float* bd = b.data<float>().data();
    Shape outShape = {batchN, channels, heights, units};
    KORVANE_TRY(out, newFloat(outShape));
    float* c = out.mutableData<float>().data();
    for (std::int64_t nn = 0; nn < batchN; ++nn) {
        const std::int64_t na = as[0] == 1 ? 0 : nn;
        const std::int64_t nb = bs[0] == 1 ? 0 : nn;
        for (std::int64_t ch = 0; ch < channels; ++ch) {
            for (std::int64_t h = 0; h < heights; ++h) {
                const std::int64_t ha = as[2] == 1 ? 0 : h;
                const std::int64_t hb = bs[2] == 1 ? 0 : h;
                for (std::int64_t u = 0; u < units; ++u) {
                    float sum = 0.0f;
                    for (std::int64_t w = 0; w < width; ++w) {
                        sum += ad[((na * channels + ch) * as[2] + ha) * width + w] *
                               bd[((nb * width + w) * bs[2] + hb) * units + u];
                    }
                    c[((nn * channels + ch) * heights + h) * units + u] = sum;
                }
            }
        }
    }
    if (rank3) {
        outShape.erase(outShape.begin());
        KORVANE_TRY(reshaped, out.reshaped(outShape));
        out = std::move(reshaped);
    }
    KORVANE_TRY(narrowed, narrowTo(std::move(out), left.dtype()));
    return Outputs{std::move(narrowed)};
}

}  // namespace

void registerLinearOps(OpRegistry& registry) {
    registry.add("linear", Opset::iOS15, runLinear);
    registry.add("matmul", Opset::iOS15, runMatmul);
    registry.add("einsum", Opset::iOS15, runEinsum);
}

}  // namespace korvane::platform::ml::runtime::ops
