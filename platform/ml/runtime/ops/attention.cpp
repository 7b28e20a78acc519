// scaled_dot_product_attention: softmax(Q·Kᵀ / sqrt(E) + mask) · V over any number of leading
// batch dims (query, key and value share them exactly). A float mask is added as is; a bool mask
// keeps the positions that are true and sends the others to -inf. The mask broadcasts to
// [*batch, L, S]. A row whose every position is masked out comes out as NaN, as the softmax of
// all -inf is. Products run through gemm() in float32; half precision inputs are widened
// once and the result is rounded back to the query's dtype.

#include <fmt/core.h>

#include <cmath>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/broadcast_loop.h"
#include "platform/ml/runtime/ops/kernels/gemm.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"
#include "platform/ml/runtime/parallel.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

// Runs `one(batch)` for every batch, side by side on the pool (a lone batch's products are cut
// into bands by gemm()).
template <class Fn>
void forEachBatch(std::int64_t batches, Fn one) {
    parallelFor(batches, 1, [&](std::int64_t begin, std::int64_t end) {
        for (std::int64_t i = begin; i < end; ++i) {
            one(i);
        }
    });
}

// The mask as additive float32 terms: bool true → 0, false → -inf; float values as they are.
Result<Tensor> additiveMask(const Tensor& mask) {
    if (mask.dtype() != DType::Bool) {
        return mask.toFloat32();
    }
    KORVANE_TRY(terms, newFloat(mask.shape()));
    float* target = terms.mutableData<float>().data();
    const auto source = mask.data<std::uint8_t>();
    for (std::int64_t i = 0; i < mask.count(); ++i) {
        target[i] = source[static_cast<std::size_t>(i)] != 0 ? 0.0f : -INFINITY;
    }
    return terms;
}

Result<Outputs> runScaledDotProductAttention(const OpCall& call) {
    KORVANE_TRY(query, floatInput(call, "query"));
    KORVANE_TRY(key, floatInput(call, "key"));
    KORVANE_TRY(value, floatInput(call, "value"));
    const auto mask = call.optionalTensor("attn_mask");
    if (query.rank() < 3 || key.rank() != query.rank() || value.rank() != query.rank()) {
        return fail(call.invalid(fmt::format(
            "query, key and value need the same rank of 3 or more, are {}, {} and {}",
            shapeText(query.shape()), shapeText(key.shape()), shapeText(value.shape()))));
    }
    if (key.dtype() != query.dtype() || value.dtype() != query.dtype()) {
        return fail(call.invalid("query, key and value must share a dtype"));
    }
    const Shape batch(query.shape().begin(), query.shape().end() - 2);
    const std::int64_t l = query.dim(-2);
    const std::int64_t e = query.dim(-1);
    const std::int64_t s = key.dim(-2);
    const std::int64_t ev = value.dim(-1);
    if (Shape(key.shape().begin(), key.shape().end() - 2) != batch ||
        Shape(value.shape().begin(), value.shape().end() - 2) != batch) {
        return fail(call.invalid(fmt::format("batch dims differ: query {}, key {}, value {}",
                                             shapeText(query.shape()), shapeText(key.shape()),
                                             shapeText(value.shape()))));
    }
    if (key.dim(-1) != e || value.dim(-2) != s) {
        return fail(call.invalid(fmt::format("key {} or value {} does not fit query {}",
                                             shapeText(key.shape()), shapeText(value.shape()),
                                             shapeText(query.shape()))));
    }
    if (e == 0) {
        return fail(call.invalid("input \"query\" has an empty embedding dim"));
    }
    Shape scoreShape = batch;
    scoreShape.push_back(l);
    scoreShape.push_back(s);
    if (mask) {
        const DType type = mask->dtype();
        if (type != DType::Bool && type != DType::Float16 && type != DType::Float32) {
            return fail(
                call.invalid(fmt::format("input \"attn_mask\" must be bool, fp16 or "
                                         "fp32, is {}",
                                         dtypeName(type))));
        }
        if (broadcastShapes(mask->shape(), scoreShape) != scoreShape) {
            return fail(call.invalid(fmt::format("input \"attn_mask\" {} does not broadcast to {}",
                                                 shapeText(mask->shape()), shapeText(scoreShape))));
        }
    }
    Shape outShape = batch;
    outShape.push_back(l);
    outShape.push_back(ev);
    KORVANE_TRY(out, newFloat(outShape));
    const std::int64_t batches = elementCount(batch);
    if (batches == 0 || l == 0 || ev == 0) {
        KORVANE_TRY(empty, narrowTo(std::move(out), query.dtype()));
        return Outputs{std::move(empty)};
    }
    const Tensor q = query.toFloat32();
    const Tensor k = key.toFloat32();
    const Tensor v = value.toFloat32();
    KORVANE_TRY(scores, newFloat(scoreShape));
    float* w = scores.mutableData<float>().data();
    const float* qd = q.data<float>().data();
    const float* kd = k.data<float>().data();
    const float* vd = v.data<float>().data();
    const float scale = 1.0f / std::sqrt(static_cast<float>(e));
    if (s > 0) {
        forEachBatch(batches, [&](std::int64_t i) {
            gemm(false, true, l, s, e, scale, qd + i * l * e, e, kd + i * s * e, e, 0.0f,
                 w + i * l * s, s);
        });
        if (mask) {
            KORVANE_TRY(terms, additiveMask(*mask));
            broadcastLoop(w, scoreShape, terms.data<float>().data(), terms.shape(), w, scoreShape,
                          [](float a, float b) { return a + b; });
        }
        softmaxInto(w, w, scoreShape, static_cast<std::int64_t>(scoreShape.size()) - 1);
        float* c = out.mutableData<float>().data();
        forEachBatch(batches, [&](std::int64_t i) {
            gemm(false, false, l, ev, s, 1.0f, w + i * l * s, s, vd + i * s * ev, ev, 0.0f,
                 c + i * l * ev, ev);
        });
    }
    KORVANE_TRY(result, narrowTo(std::move(out), query.dtype()));
    return Outputs{std::move(result)};
}

}  // namespace

void registerAttentionOps(OpRegistry& registry) {
    registry.add("scaled_dot_product_attention", Opset::iOS18, runScaledDotProductAttention);
}

}  // namespace korvane::platform::ml::runtime::ops
