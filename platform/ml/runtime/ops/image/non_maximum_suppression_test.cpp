#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/ml/runtime/testing/numpy_reference.h"

namespace korvane::platform::ml::runtime {
namespace {

using testing::callOp;
using testing::expectMatchesNumpy;
using testing::OpCase;
using testing::randomTensor;

// Greedy suppression over [n, B, 4] centre-size boxes and [n, B, K] scores, written plainly.
constexpr const char* kSuppressionReference = R"(
n, B, _ = boxes.shape
K = scores.shape[2]
ob = np.zeros((n, M, 4), np.float32)
os = np.zeros((n, M, K), np.float32)
oi = -np.ones((n, M), np.int32)
oc = np.zeros((n,), np.int32)
for k in range(n):
    best = scores[k].max(-1)
    cls = scores[k].argmax(-1)
    cx, cy, w, h = (boxes[k][:, j].astype(np.float64) for j in range(4))
    l, r, t, b = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    area = np.maximum(r - l, 0) * np.maximum(b - t, 0)
    kept = []
    for i in np.argsort(-best, kind='stable'):
        if best[i] < T or len(kept) >= M:
            continue
        hit = False
        for j in kept:
            if P and cls[i] != cls[j]:
                continue
            inter = max(0, min(r[i], r[j]) - max(l[i], l[j])) * max(0, min(b[i], b[j]) - max(t[i], t[j]))
            union = area[i] + area[j] - inter
            hit = hit or (union > 0 and inter / union > IOU)
        if not hit:
            kept.append(i)
    for row, i in enumerate(kept):
        ob[k, row] = boxes[k, i]
        os[k, row] = scores[k, i]
        oi[k, row] = i
    oc[k] = len(kept)
)";

struct Setting {
    float iou;
    float threshold;
    std::int32_t maxBoxes;
    bool perClass;
};

std::string reference(const Setting& s, bool withCounts, const char* prologue = "") {
    return fmt::format("{}M, T, IOU, P = {}, {}, {}, {}\n{}\nout = (ob, os, oi{})", prologue,
                       s.maxBoxes, s.threshold, s.iou, s.perClass ? "True" : "False",
                       kSuppressionReference, withCounts ? ", oc" : "");
}

// Random centre-size boxes clustered so that many overlap.
Tensor randomBoxes(std::mt19937& random, std::int64_t n, std::int64_t count) {
    std::uniform_real_distribution<float> centre(0.0f, 1.0f);
    std::uniform_real_distribution<float> size(0.1f, 0.6f);
    std::vector<float> values;
    for (std::int64_t i = 0; i < n * count; ++i) {
        values.insert(values.end(), {centre(random), centre(random), size(random), size(random)});
    }
    return Tensor::fromValues<float>({n, count, 4}, values).value();
}

TEST(NonMaximumSuppressionOps, IOS15FormMatchesNumpyAcrossThresholdsAndClasses) {
    std::mt19937 random(100);
    const Setting settings[] = {
        {0.3f, 0.2f, 5, false},  {0.3f, 0.2f, 5, true},
        {0.5f, 0.0f, 12, false},                          // room to spare: padded rows
        {0.1f, 0.6f, 3, true},   {0.0f, 0.0f, 4, false},  // any overlap suppresses
    };
    std::vector<OpCase> cases;
    for (const auto& s : settings) {
        cases.push_back({fmt::format("iou {} threshold {} max {} per class {}", s.iou, s.threshold,
                                     s.maxBoxes, s.perClass),
                         "non_maximum_suppression",
                         {{"boxes", randomBoxes(random, 2, 10)},
                          {"scores", randomTensor(random, DType::Float32, {2, 10, 3}, 0, 1)},
                          {"iou_threshold", Tensor::scalar(s.iou)},
                          {"score_threshold", Tensor::scalar(s.threshold)},
                          {"max_boxes", Tensor::scalar<std::int32_t>(s.maxBoxes)},
                          {"per_class_suppression", Tensor::scalar(s.perClass)}},
                         reference(s, true),
                         0,
                         0,
                         Opset::iOS15});
    }
    expectMatchesNumpy(cases);
}

TEST(NonMaximumSuppressionOps, IOS17FormTakesCoordinatesFirstAndHasNoThresholdOrCount) {
    std::mt19937 random(101);
    std::vector<OpCase> cases;
    for (const bool perClass : {false, true}) {
        const Setting s{0.3f, -1.0f, 6, perClass};  // every score in [0, 1) passes
        const Tensor boxes = randomBoxes(random, 2, 9);
        const Tensor scores = randomTensor(random, DType::Float32, {2, 9, 2}, 0, 1);
        // The kernel gets [n, 4, B] and [n, K, B]; the reference reads them back as [n, B, *].
        auto transposed = [](const Tensor& t) {
            return callOp("transpose",
                          {{"x", t},
                           {"perm", Tensor::fromValues<std::int32_t>({3}, {0, 2, 1}).value()}})
                .value()
                .at(0);
        };
        cases.push_back({fmt::format("per class {}", perClass),
                         "non_maximum_suppression",
                         {{"boxes", transposed(boxes)},
                          {"scores", transposed(scores)},
                          {"iou_threshold", Tensor::scalar(s.iou)},
                          {"max_boxes", Tensor::scalar<std::int32_t>(s.maxBoxes)},
                          {"per_class_suppression", Tensor::scalar(perClass)}},
                         reference(s, false,
                                   "boxes = boxes.transpose(0, 2, 1)\n"
                                   "scores = scores.transpose(0, 2, 1)\n"),
                         0,
                         0,
                         Opset::iOS17});
    }
    expectMatchesNumpy(cases);
}

TEST(NonMaximumSuppressionOps, KeepsTheBestOfOverlappingBoxesAndPadsTheRest) {
    // Box 1 overlaps box 0 (IoU 0.6) and scores higher; box 2 stands apart; box 3 scores too low.
    const Tensor boxes = Tensor::fromValues<float>({1, 4, 4}, {0.0f, 0.0f, 2.0f, 2.0f,  //
                                                               0.5f, 0.0f, 2.0f, 2.0f,  //
                                                               5.0f, 5.0f, 1.0f, 1.0f,  //
                                                               9.0f, 9.0f, 1.0f, 1.0f})
                             .value();
    const Tensor scores =
        Tensor::fromValues<float>({1, 4, 2}, {0.7f, 0.1f, 0.2f, 0.9f, 0.5f, 0.4f, 0.1f, 0.05f})
            .value();
    auto run = [&](float iou, float threshold) {
        return callOp("non_maximum_suppression",
                      {{"boxes", boxes},
                       {"scores", scores},
                       {"iou_threshold", Tensor::scalar(iou)},
                       {"score_threshold", Tensor::scalar(threshold)},
                       {"max_boxes", Tensor::scalar<std::int32_t>(4)}},
                      Opset::iOS15)
            .value();
    };
    const auto suppressed = run(0.5f, 0.3f);
    ASSERT_EQ(suppressed.size(), 4u);
    EXPECT_EQ(suppressed[2].toInt64Vector(), (std::vector<std::int64_t>{1, 2, -1, -1}));
    EXPECT_EQ(suppressed[3].toInt64Vector(), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(suppressed[0].toFloatVector(),
              (std::vector<float>{0.5f, 0, 2, 2, 5, 5, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(suppressed[1].toFloatVector(),
              (std::vector<float>{0.2f, 0.9f, 0.5f, 0.4f, 0, 0, 0, 0}));
    // A looser IoU keeps both overlapping boxes.
    EXPECT_EQ(run(0.7f, 0.3f)[2].toInt64Vector(), (std::vector<std::int64_t>{1, 0, 2, -1}));
    // Nothing passes the threshold: no box is reported.
    const auto none = run(0.5f, 0.95f);
    EXPECT_EQ(none[3].toInt64Vector(), (std::vector<std::int64_t>{0}));
    EXPECT_EQ(none[2].toInt64Vector(), (std::vector<std::int64_t>{-1, -1, -1, -1}));
}

TEST(NonMaximumSuppressionOps, ShapesThatDoNotFitAreInvalidInputErrors) {
    auto zeros = [](Shape shape) { return Tensor::zeros(DType::Float32, shape).value(); };
    struct Bad {
        const char* label;
        Tensor boxes, scores;
        std::int32_t maxBoxes;
        Opset opset;
    };
    const Bad table[] = {
        {"boxes without 4 values", zeros({1, 5, 3}), zeros({1, 5, 2}), 3, Opset::iOS15},
        {"box counts differ", zeros({1, 5, 4}), zeros({1, 6, 2}), 3, Opset::iOS15},
        {"batch sizes differ", zeros({2, 5, 4}), zeros({1, 5, 2}), 3, Opset::iOS15},
        {"no classes", zeros({1, 5, 4}), zeros({1, 5, 0}), 3, Opset::iOS15},
        {"negative max_boxes", zeros({1, 5, 4}), zeros({1, 5, 2}), -1, Opset::iOS15},
        {"iOS15 layout in iOS17", zeros({1, 5, 4}), zeros({1, 5, 2}), 3, Opset::iOS17},
    };
    for (const auto& bad : table) {
        const auto out = callOp("non_maximum_suppression",
                                {{"boxes", bad.boxes},
                                 {"scores", bad.scores},
                                 {"iou_threshold", Tensor::scalar(0.5f)},
                                 {"score_threshold", Tensor::scalar(0.1f)},
                                 {"max_boxes", Tensor::scalar<std::int32_t>(bad.maxBoxes)}},
                                bad.opset);
        ASSERT_FALSE(out.ok()) << bad.label;
        EXPECT_EQ(out.error().code, kInvalidInputError) << bad.label;
        EXPECT_NE(out.error().message.find("non_maximum_suppression"), std::string::npos)
            << bad.label;
    }
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
