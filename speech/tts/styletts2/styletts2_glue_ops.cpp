#include "speech/tts/styletts2/styletts2_glue_ops.h"

#include <cblas.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/ml/multi_array.h"
#include "speech/tts/styletts2/styletts2_constants.h"
#include "speech/tts/styletts2/styletts2_error.h"
#include "speech/tts/styletts2/styletts2_multi_array.h"

namespace korvane::speech::StyleTTS2GlueOps {

namespace {

Error refused(std::string_view operation, std::string_view expected, std::string_view actual) {
    return StyleTTS2Error::invalidTensorShape(operation, expected, actual).toError();
}

bool fitsInt32(std::int64_t value) {
    return value >= 0 && value <= std::numeric_limits<int>::max();
}

// rows x cols as an element count, or none when negative or beyond the address space.
std::optional<std::size_t> elementCount(std::int64_t rows, std::int64_t cols) {
    if (rows < 0 || cols < 0)
        return std::nullopt;
    if (cols != 0 && rows > std::numeric_limits<std::int64_t>::max() / cols)
        return std::nullopt;
    return static_cast<std::size_t>(rows * cols);
}

}  // namespace

Result<std::vector<int>> durations(const platform::ml::MultiArray& logits) {
    const auto& shape = logits.shape();
    if (shape.size() != 3) {
        return fail(refused("duration_logits", "[1, T, C]", StyleTTS2MultiArray::shapeText(shape)));
    }
    const std::int64_t tokens = shape[0] > 0 ? shape[1] : 0;
    const std::int64_t classes = shape[2];
    std::vector<int> frames;
    frames.reserve(static_cast<std::size_t>(tokens));
    for (std::int64_t i = 0; i < tokens; ++i) {
        float sum = 0;
        for (std::int64_t j = 0; j < classes; ++j) {
            const std::int64_t index[3] = {0, i, j};
            auto offset = logits.offsetOf(index);
            if (!offset)
                return fail(offset.error());
            const auto x = static_cast<float>(logits.valueAtOffset(*offset));
            sum += 1.0f / (1.0f + std::exp(-x));
        }
        if (std::isnan(sum)) {
            return fail(
                refused("duration_logits", "finite logits", fmt::format("NaN at token {}", i)));
        }
        frames.push_back(std::max(1, static_cast<int>(std::lround(sum))));
    }
    return frames;
}

Result<Alignment> alignment(std::span<const int> durations) {
    std::int64_t total = 0;
    for (const int duration : durations) {
        if (duration < 0)
            return fail(refused("alignment", "durations of 0 or more", std::to_string(duration)));
        total += duration;
    }
    const auto count = elementCount(static_cast<std::int64_t>(durations.size()), total);
    if (!count)
        return fail(refused("alignment", "a matrix that fits in memory", std::to_string(total)));
    Alignment result;
    result.frames = total;
    result.matrix.assign(*count, 0.0f);
    std::int64_t column = 0;
    for (std::size_t row = 0; row < durations.size(); ++row) {
        float* line = result.matrix.data() + static_cast<std::int64_t>(row) * total;
        for (int k = 0; k < durations[row]; ++k)
            line[column + k] = 1.0f;
        column += durations[row];
    }
    return result;
}

Result<std::vector<float>> matmul(std::span<const float> a, std::int64_t rows, std::int64_t inner,
                                  std::span<const float> b, std::int64_t cols) {
    if (!fitsInt32(rows) || !fitsInt32(inner) || !fitsInt32(cols)) {
        return fail(refused("matmul", "dimensions within a 32-bit integer",
                            fmt::format("[{}, {}] x [{}, {}]", rows, inner, inner, cols)));
    }
    const auto sizeA = elementCount(rows, inner);
    const auto sizeB = elementCount(inner, cols);
    const auto sizeC = elementCount(rows, cols);
    if (!sizeA || !sizeB || !sizeC || a.size() != *sizeA || b.size() != *sizeB) {
        return fail(refused("matmul", fmt::format("{} and {} values", rows * inner, inner * cols),
                            fmt::format("{} and {}", a.size(), b.size())));
    }
    std::vector<float> c(*sizeC, 0.0f);
    if (*sizeC == 0 || inner == 0)
        return c;
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, static_cast<int>(rows),
                static_cast<int>(cols), static_cast<int>(inner), 1.0f, a.data(),
                static_cast<int>(inner), b.data(), static_cast<int>(cols), 0.0f, c.data(),
                static_cast<int>(cols));
    return c;
}

Result<std::vector<float>> transpose(std::span<const float> matrix, std::int64_t rows,
                                     std::int64_t cols) {
    const auto size = elementCount(rows, cols);
    if (!size || matrix.size() != *size || !fitsInt32(rows) || !fitsInt32(cols)) {
        return fail(refused("transpose", fmt::format("[{}, {}]", rows, cols),
                            fmt::format("{} values", matrix.size())));
    }
    std::vector<float> out(*size);
    if (*size == 0)
        return out;
    cblas_somatcopy(CblasRowMajor, CblasTrans, static_cast<int>(rows), static_cast<int>(cols), 1.0f,
                    matrix.data(), static_cast<int>(cols), out.data(), static_cast<int>(rows));
    return out;
}

Result<std::vector<float>> shiftRight(std::span<const float> matrix, std::int64_t rows,
                                      std::int64_t cols) {
    const auto size = elementCount(rows, cols);
    if (!size || matrix.size() != *size || (rows > 0 && cols < 1)) {
        return fail(refused("shift", fmt::format("[{}, {}]", rows, cols),
                            fmt::format("{} values", matrix.size())));
    }
    std::vector<float> out(*size);
    for (std::int64_t r = 0; r < rows; ++r) {
        const float* in = matrix.data() + r * cols;
        float* line = out.data() + r * cols;
        line[0] = in[0];
        for (std::int64_t c = 1; c < cols; ++c)
            line[c] = in[c - 1];
    }
    return out;
}

Result<MixedStyles> mixStyles(std::span<const float> sampled, std::span<const float> reference,
                              float alpha, float beta) {
    constexpr auto dim = static_cast<std::size_t>(StyleTTS2Constants::styleDim);
    constexpr auto half = static_cast<std::size_t>(StyleTTS2Constants::styleHalfDim);
    if (sampled.size() != dim || reference.size() != dim) {
        return fail(refused("style", "256 values",
                            fmt::format("{} and {}", sampled.size(), reference.size())));
    }
    MixedStyles mixed;
    mixed.reference.resize(half);
    mixed.prosody.resize(half);
    for (std::size_t i = 0; i < half; ++i) {
        mixed.reference[i] = alpha * sampled[i] + (1 - alpha) * reference[i];
        mixed.prosody[i] = beta * sampled[half + i] + (1 - beta) * reference[half + i];
    }
    return mixed;
}

}  // namespace korvane::speech::StyleTTS2GlueOps
