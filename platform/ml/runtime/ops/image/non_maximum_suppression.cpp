// non_maximum_suppression: per batch item, keeps boxes in falling order of score and drops every
// box whose intersection over union with an already kept box exceeds iou_threshold, up to
// max_boxes. A box's score is its highest class score and its class that score's class; with
// per_class_suppression a box only suppresses boxes of its own class. Boxes are
// [center x, center y, width, height]. Equal scores keep the lower box index first.
//
// iOS15: boxes [n, B, 4], scores [n, B, K]; boxes scoring below score_threshold are dropped
// first. Outputs: kept boxes [n, max_boxes, 4], their scores [n, max_boxes, K], their indices
// [n, max_boxes] and the number kept [n]. Unused rows are 0, unused indices -1. When no box passes
// the threshold the count is 0: a box below the threshold is never reported.
// iOS17: boxes [n, 4, B], scores [n, K, B], no score_threshold and no count output; the other
// outputs keep the iOS15 layout (unverified: the layout of the iOS17 outputs is the most natural
// reading, the counts being dropped).

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "platform/ml/runtime/ops/builtin_ops.h"
#include "platform/ml/runtime/ops/kernels/kernel_support.h"

namespace korvane::platform::ml::runtime::ops {

namespace {

struct ScoredBox {
    float left, top, right, bottom;
    float area() const { return std::max(0.0f, right - left) * std::max(0.0f, bottom - top); }
};

ScoredBox cornersOf(float cx, float cy, float w, float h) {
    return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

// 0 for boxes without area, so degenerate boxes never suppress anything.
float intersectionOverUnion(const ScoredBox& a, const ScoredBox& b) {
    const ScoredBox overlap{std::max(a.left, b.left), std::max(a.top, b.top),
                            std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    const float shared = overlap.area();
    const float united = a.area() + b.area() - shared;
    return united > 0.0f ? shared / united : 0.0f;
}

Result<Outputs> suppress(const OpCall& call, bool channelsFirst) {
    KORVANE_TRY(boxes, floatInput(call, "boxes"));
    KORVANE_TRY(scores, floatInput(call, "scores"));
    KORVANE_TRY(iouThreshold, call.number("iou_threshold"));
    KORVANE_TRY(maxBoxes, call.integer("max_boxes"));
    KORVANE_TRY(perClass, call.flag("per_class_suppression", false));
    float scoreThreshold = -INFINITY;
    if (!channelsFirst) {
        KORVANE_TRY(threshold, call.number("score_threshold"));
        scoreThreshold = threshold;
    }
    const std::int64_t boxAxis = channelsFirst ? 2 : 1;
    const std::int64_t valueAxis = channelsFirst ? 1 : 2;
    if (boxes.rank() != 3 || boxes.dim(valueAxis) != 4) {
        return fail(call.invalid(fmt::format("input \"boxes\" must be {}, is {}",
                                             channelsFirst ? "[n, 4, B]" : "[n, B, 4]",
                                             shapeText(boxes.shape()))));
    }
    const std::int64_t n = boxes.dim(0);
    const std::int64_t count = boxes.dim(boxAxis);
    if (scores.rank() != 3 || scores.dim(0) != n || scores.dim(boxAxis) != count) {
        return fail(call.invalid(fmt::format("input \"scores\" {} does not fit boxes {}",
                                             shapeText(scores.shape()), shapeText(boxes.shape()))));
    }
    const std::int64_t classes = scores.dim(valueAxis);
    if (classes < 1) {
        return fail(call.invalid("input \"scores\" has no classes"));
    }
    if (maxBoxes < 0) {
        return fail(call.invalid("input \"max_boxes\" must not be negative"));
    }
    const Tensor b = boxes.toFloat32();
    const Tensor s = scores.toFloat32();
    const float* bd = b.data<float>().data();
    const float* sd = s.data<float>().data();
    // Element v of box i in batch item k, in either layout.
    auto boxValue = [&](std::int64_t k, std::int64_t i, std::int64_t v) {
        return channelsFirst ? bd[(k * 4 + v) * count + i] : bd[(k * count + i) * 4 + v];
    };
    auto scoreValue = [&](std::int64_t k, std::int64_t i, std::int64_t c) {
        return channelsFirst ? sd[(k * classes + c) * count + i]
                             : sd[(k * count + i) * classes + c];
    };
    KORVANE_TRY(outBoxes, newFloat({n, maxBoxes, 4}));
    KORVANE_TRY(outScores, newFloat({n, maxBoxes, classes}));
    KORVANE_TRY(outIndices, Tensor::zeros(DType::Int32, {n, maxBoxes}));
    KORVANE_TRY(outCounts, Tensor::zeros(DType::Int32, {n}));
    float* kb = outBoxes.mutableData<float>().data();
    float* ks = outScores.mutableData<float>().data();
    std::int32_t* ki = outIndices.mutableData<std::int32_t>().data();
    std::int32_t* kc = outCounts.mutableData<std::int32_t>().data();
    std::fill(ki, ki + n * maxBoxes, -1);

    std::vector<float> best(static_cast<std::size_t>(count));
    std::vector<std::int64_t> bestClass(static_cast<std::size_t>(count));
    std::vector<ScoredBox> corners(static_cast<std::size_t>(count));
    std::vector<std::int64_t> order;
    std::vector<std::int64_t> kept;
    for (std::int64_t k = 0; k < n; ++k) {
        order.clear();
        kept.clear();
        for (std::int64_t i = 0; i < count; ++i) {
            const auto u = static_cast<std::size_t>(i);
            best[u] = scoreValue(k, i, 0);
            bestClass[u] = 0;
            for (std::int64_t c = 1; c < classes; ++c) {
                if (scoreValue(k, i, c) > best[u]) {
                    best[u] = scoreValue(k, i, c);
                    bestClass[u] = c;
                }
            }
            corners[u] = cornersOf(boxValue(k, i, 0), boxValue(k, i, 1), boxValue(k, i, 2),
                                   boxValue(k, i, 3));
            // NaN scores never pass.
            if (best[u] >= scoreThreshold) {
                order.push_back(i);
            }
        }
        std::stable_sort(order.begin(), order.end(), [&](std::int64_t p, std::int64_t q) {
            return best[static_cast<std::size_t>(p)] > best[static_cast<std::size_t>(q)];
        });
        for (const std::int64_t candidate : order) {
            if (static_cast<std::int64_t>(kept.size()) >= maxBoxes) {
                break;
            }
            const auto cu = static_cast<std::size_t>(candidate);
            const bool overlaps = std::any_of(kept.begin(), kept.end(), [&](std::int64_t other) {
                const auto ou = static_cast<std::size_t>(other);
                return (!perClass || bestClass[ou] == bestClass[cu]) &&
                       intersectionOverUnion(corners[ou], corners[cu]) > iouThreshold;
            });
            if (!overlaps) {
                kept.push_back(candidate);
            }
        }
        for (std::size_t j = 0; j < kept.size(); ++j) {
            const std::int64_t row = k * maxBoxes + static_cast<std::int64_t>(j);
            for (std::int64_t v = 0; v < 4; ++v) {
                kb[row * 4 + v] = boxValue(k, kept[j], v);
            }
            for (std::int64_t c = 0; c < classes; ++c) {
                ks[row * classes + c] = scoreValue(k, kept[j], c);
            }
            ki[row] = static_cast<std::int32_t>(kept[j]);
        }
        kc[k] = static_cast<std::int32_t>(kept.size());
    }
    KORVANE_TRY(narrowBoxes, narrowTo(std::move(outBoxes), boxes.dtype()));
    KORVANE_TRY(narrowScores, narrowTo(std::move(outScores), scores.dtype()));
    Outputs outputs{std::move(narrowBoxes), std::move(narrowScores), std::move(outIndices)};
    if (!channelsFirst) {
        outputs.push_back(std::move(outCounts));
    }
    return outputs;
}

}  // namespace

void registerNonMaximumSuppressionOps(OpRegistry& registry) {
    registry.add("non_maximum_suppression", Opset::iOS15,
                 [](const OpCall& call) { return suppress(call, false); });
    registry.add("non_maximum_suppression", Opset::iOS17,
                 [](const OpCall& call) { return suppress(call, true); });
}

}  // namespace korvane::platform::ml::runtime::ops
