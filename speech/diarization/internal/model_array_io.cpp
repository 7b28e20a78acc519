#include "speech/diarization/internal/model_array_io.h"

#include <algorithm>
#include <cstring>

namespace korvane::speech::internal {

namespace ml = platform::ml;

namespace {

// Rows and their stride when every dimension but the last two is 1 and the last stride is 1.
bool modelArrayRows(const ml::MultiArray& array, std::int64_t& rows, std::int64_t& columns,
                    std::int64_t& rowStride) {
    const auto& shape = array.shape();
    const auto& strides = array.strides();
    if (shape.empty() || strides.size() != shape.size() || strides.back() != 1)
        return false;
    for (std::size_t i = 0; i + 2 < shape.size(); ++i) {
        if (shape[i] != 1)
            return false;
    }
    columns = shape.back();
    rows = shape.size() >= 2 ? shape[shape.size() - 2] : 1;
    rowStride = shape.size() >= 2 ? strides[strides.size() - 2] : columns;
    return true;
}

}  // namespace

void writeModelFloats(ml::MultiArray& array, std::span<const float> values) {
    const std::int64_t count = array.count();
    const auto n = std::min<std::int64_t>(count, static_cast<std::int64_t>(values.size()));
    float* data = array.dataAs<float>();
    std::int64_t rows = 0, columns = 0, rowStride = 0;
    if (data && array.isDense()) {
        if (n > 0)
            std::memcpy(data, values.data(), static_cast<std::size_t>(n) * sizeof(float));
        std::fill(data + n, data + count, 0.0f);
        return;
    }
    if (data && modelArrayRows(array, rows, columns, rowStride)) {
        for (std::int64_t r = 0; r < rows; ++r) {
            float* row = data + r * rowStride;
            const std::int64_t first = r * columns;
            const std::int64_t copied = std::clamp<std::int64_t>(n - first, 0, columns);
            if (copied > 0)
                std::memcpy(row, values.data() + first, static_cast<std::size_t>(copied) * sizeof(float));
            std::fill(row + copied, row + columns, 0.0f);
        }
        return;
    }
    for (std::int64_t i = 0; i < count; ++i)
        (void)array.setValue(i, i < n ? values[static_cast<std::size_t>(i)] : 0.0f);
}

void writeModelInt32(ml::MultiArray& array, std::int32_t value) {
    if (auto* data = array.dataAs<std::int32_t>(); data && array.count() > 0)
        data[0] = value;
    else if (array.count() > 0)
        (void)array.setValue(0, value);
}

std::vector<float> readModelFloats(const ml::MultiArray& array) {
    const std::int64_t count = array.count();
    std::vector<float> values(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
    std::int64_t rows = 0, columns = 0, rowStride = 0;
    const bool byRows = modelArrayRows(array, rows, columns, rowStride) || array.isDense();
    if (array.isDense()) {
        rows = 1;
        columns = count;
        rowStride = count;
    }
    if (byRows && array.dataType() == ml::MultiArrayDataType::Float32) {
        const float* data = array.dataAs<float>();
        for (std::int64_t r = 0; r < rows; ++r)
            std::memcpy(values.data() + r * columns, data + r * rowStride,
                        static_cast<std::size_t>(columns) * sizeof(float));
        return values;
    }
    if (byRows && array.dataType() == ml::MultiArrayDataType::Float16) {
        const ml::Float16* data = array.dataAs<ml::Float16>();
        for (std::int64_t r = 0; r < rows; ++r) {
            ml::convertToFloat32(
                std::span<const ml::Float16>(data + r * rowStride, static_cast<std::size_t>(columns)),
                std::span<float>(values.data() + r * columns, static_cast<std::size_t>(columns)));
        }
        return values;
    }
    for (std::int64_t i = 0; i < count; ++i)
        values[static_cast<std::size_t>(i)] = static_cast<float>(array.value(i).valueOr(0));
    return values;
}

}  // namespace korvane::speech::internal
