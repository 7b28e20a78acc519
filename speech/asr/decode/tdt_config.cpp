#include "speech/asr/decode/tdt_config.h"

#include <string>

#include "speech/asr/asr_error.h"

namespace korvane::speech {

Result<int> TdtConfig::durationBinValue(std::int64_t index) const {
    if (index < 0 || index >= static_cast<std::int64_t>(durationBins.size())) {
        return fail(
            ASRError::processingFailed("Duration bin index out of range: " + std::to_string(index))
                .toError());
    }
    return durationBins[static_cast<std::size_t>(index)];
}

}  // namespace korvane::speech
