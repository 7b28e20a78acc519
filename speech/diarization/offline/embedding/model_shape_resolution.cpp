#include "speech/diarization/offline/embedding/model_shape_resolution.h"

#include <algorithm>

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

std::int64_t shapeFallbackAt(const std::vector<std::int64_t>& fallback, std::size_t i) {
    if (fallback.empty())
        return 1;
    return i < fallback.size() ? fallback[i] : fallback.back();
}

}  // namespace

std::int64_t resolvedDimension(const ml::FeatureDescription* feature, std::int64_t fallback) {
    if (!feature || feature->shape.empty())
        return fallback;
    const auto& shape = feature->shape;
    if (shape.back() >= 1)
        return shape.back();
    if (shape.size() >= 2 && shape[shape.size() - 2] >= 1)
        return shape[shape.size() - 2];
    return fallback;
}

std::int64_t resolvedRank(const ml::FeatureDescription* feature) {
    if (!feature)
        return 0;
    if (!feature->enumeratedShapes.empty() && !feature->enumeratedShapes.front().empty())
        return static_cast<std::int64_t>(feature->enumeratedShapes.front().size());
    if (!feature->shape.empty())
        return static_cast<std::int64_t>(feature->shape.size());
    return static_cast<std::int64_t>(feature->shapeRanges.size());
}

std::vector<std::int64_t> resolvedShape(const ml::FeatureDescription* feature,
                                        const std::vector<std::int64_t>& fallback) {
    const std::vector<std::int64_t>* declared = nullptr;
    if (feature && !feature->enumeratedShapes.empty() && !feature->enumeratedShapes.front().empty())
        declared = &feature->enumeratedShapes.front();
    else if (feature && !feature->shape.empty())
        declared = &feature->shape;
    std::vector<std::int64_t> shape;
    if (declared) {
        for (std::size_t i = 0; i < declared->size(); ++i)
            shape.push_back((*declared)[i] > 0 ? (*declared)[i] : shapeFallbackAt(fallback, i));
        return shape;
    }
    if (feature && !feature->shapeRanges.empty()) {
        for (std::size_t i = 0; i < feature->shapeRanges.size(); ++i) {
            const std::int64_t lower = feature->shapeRanges[i].lower;
            shape.push_back(std::max<std::int64_t>(lower >= 1 ? lower : shapeFallbackAt(fallback, i), 1));
        }
        return shape;
    }
    for (const std::int64_t value : fallback)
        shape.push_back(std::max<std::int64_t>(value, 1));
    return shape;
}

}  // namespace korvane::speech
