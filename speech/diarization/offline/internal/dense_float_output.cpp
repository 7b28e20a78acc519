#include "speech/diarization/offline/internal/dense_float_output.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

namespace korvane::speech::internal {

namespace ml = platform::ml;

std::optional<std::string> denseFloatOutputProblem(const ml::MultiArray& output,
                                                   std::int64_t needed) {
    if (output.dataType() != ml::MultiArrayDataType::Float32)
        return fmt::format("holds {} values where float32 are needed",
                           ml::dataTypeName(output.dataType()));
    if (!output.isDense())
        return fmt::format("is not laid out densely (strides [{}] for shape [{}])",
                           fmt::join(output.strides(), ", "), fmt::join(output.shape(), ", "));
    if (output.count() < needed)
        return fmt::format("holds {} values where {} are needed", output.count(), needed);
    return std::nullopt;
}

}  // namespace korvane::speech::internal
