#include "speech/ml/multi_array_fill.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "speech/ml/multi_array_samples.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

std::int32_t toInt32(double value) {
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(value);
    return static_cast<std::int32_t>(std::clamp(truncated,
                                                double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}

template <class T>
void store(ml::MultiArray& array, T value) {
    std::fill_n(static_cast<T*>(array.data()), array.count(), value);
}

}  // namespace

BulkWrite fill(ml::MultiArray& array, double value) {
    if (array.isDense()) {
        const std::size_t bytes = static_cast<std::size_t>(array.count()) * array.elementSize();
        if (value == 0) {
            if (bytes > 0)
                std::memset(array.data(), 0, bytes);
            return BulkWrite::wholeBuffer;
        }
        switch (array.dataType()) {
            case ml::MultiArrayDataType::Int32:
                store(array, toInt32(value));
                return BulkWrite::wholeBuffer;
            case ml::MultiArrayDataType::Float64:
                store(array, value);
                return BulkWrite::wholeBuffer;
            case ml::MultiArrayDataType::Float32:
                store(array, static_cast<float>(value));
                return BulkWrite::wholeBuffer;
            case ml::MultiArrayDataType::Float16:
                break;
        }
    }
    for (std::int64_t i = 0; i < array.count(); ++i)
        (void)array.setValue(i, value);
    return BulkWrite::elementByElement;
}

Result<BulkWrite> copy(ml::MultiArray& destination, const ml::MultiArray& source) {
    const std::int64_t count = destination.count();
    if (source.count() < count) {
        return fail(std::string(kSampleCopyOutOfRangeError),
                    "The source array holds fewer elements than the destination.");
    }
    if (source.dataType() == destination.dataType() && source.shape() == destination.shape() &&
        source.strides() == destination.strides() && destination.isDense()) {
        const std::size_t bytes = static_cast<std::size_t>(count) * destination.elementSize();
        if (bytes > 0)
            std::memmove(destination.data(), source.data(), bytes);
        return BulkWrite::wholeBuffer;
    }
    for (std::int64_t i = 0; i < count; ++i) {
        const auto from = source.offsetOfLinear(i);
        const auto to = destination.offsetOfLinear(i);
        if (from && to)
            destination.setValueAtOffset(*to, source.valueAtOffset(*from));
    }
    return BulkWrite::elementByElement;
}

}  // namespace korvane::speech
