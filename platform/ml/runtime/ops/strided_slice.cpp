#include "platform/ml/runtime/ops/strided_slice.h"

#include <fmt/core.h>

namespace korvane::platform::ml::runtime::ops {

namespace {

Result<std::vector<bool>> maskInput(const OpCall& call, std::string_view name, std::size_t rank) {
    KORVANE_TRY(values, call.integers(name, std::vector<std::int64_t>(rank, 0)));
    if (values.size() != rank) {
        return fail(call.invalid(fmt::format("\"{}\" needs {} entries", name, rank)));
    }
    std::vector<bool> mask;
    for (const auto v : values) {
        mask.push_back(v != 0);
    }
    return mask;
}

}  // namespace

Result<StridedSlice> readStridedSlice(const OpCall& call, const Tensor& x) {
    const auto rank = x.shape().size();
    KORVANE_TRY(begin, call.integers("begin"));
    KORVANE_TRY(end, call.integers("end"));
    KORVANE_TRY(stride, call.integers("stride", std::vector<std::int64_t>(rank, 1)));
    KORVANE_TRY(beginMask, maskInput(call, "begin_mask", rank));
    KORVANE_TRY(endMask, maskInput(call, "end_mask", rank));
    KORVANE_TRY(squeezeMask, maskInput(call, "squeeze_mask", rank));
    if (begin.size() != rank || end.size() != rank || stride.size() != rank) {
        return fail(call.invalid("begin, end and stride need one entry per dim"));
    }
    const auto strides = stridesOf(x.shape());
    StridedSlice slice;
    for (std::size_t d = 0; d < rank; ++d) {
        const std::int64_t size = x.shape()[d];
        if (squeezeMask[d]) {
            std::int64_t i = begin[d] < 0 ? begin[d] + size : begin[d];
            if (i < 0 || i >= size) {
                return fail(
                    call.invalid(fmt::format("index {} out of range for dim {}", begin[d], d)));
            }
            slice.base += i * strides[d];
            continue;
        }
        const std::int64_t s = stride[d];
        if (s == 0) {
            return fail(call.invalid("stride must not be 0"));
        }
        std::int64_t start = 0;
        std::int64_t stop = 0;
        if (s > 0) {
            start = beginMask[d] ? 0 : begin[d];
            stop = endMask[d] ? size : end[d];
            start = std::clamp(start < 0 ? start + size : start, std::int64_t{0}, size);
            stop = std::clamp(stop < 0 ? stop + size : stop, std::int64_t{0}, size);
        } else {
            start = beginMask[d] ? size - 1 : begin[d];
            stop = endMask[d] ? -1 : end[d];
            if (!beginMask[d]) {
                start = std::clamp(start < 0 ? start + size : start, std::int64_t{-1}, size - 1);
            }
            if (!endMask[d]) {
                stop = std::clamp(stop < 0 ? stop + size : stop, std::int64_t{-1}, size - 1);
            }
        }
        const std::int64_t span = stop - start;
        const std::int64_t length =
            std::max<std::int64_t>(0, s > 0 ? (span + s - 1) / s : (span + s + 1) / s);
        slice.shape.push_back(length);
        slice.strides.push_back(s * strides[d]);
        if (length > 0) {
            slice.base += start * strides[d];
        }
    }
    return slice;
}

std::vector<std::int64_t> sliceOffsets(const StridedSlice& slice) {
    const std::int64_t total = elementCount(slice.shape);
    std::vector<std::int64_t> offsets(static_cast<std::size_t>(std::max<std::int64_t>(total, 0)));
    std::vector<std::int64_t> index(slice.shape.size(), 0);
    for (auto& offset : offsets) {
        offset = slice.base;
        for (std::size_t d = 0; d < index.size(); ++d) {
            offset += index[d] * slice.strides[d];
        }
        for (std::size_t d = index.size(); d-- > 0;) {
            if (++index[d] < slice.shape[d]) {
                break;
            }
            index[d] = 0;
        }
    }
    return offsets;
}

}  // namespace korvane::platform::ml::runtime::ops
