#include "speech/tts/velmora/velmora_variant.h"

namespace korvane::speech {

std::string_view rawValue(VelmoraVariant variant) {
    return variant == VelmoraVariant::micro ? "micro" : "nano";
}

std::optional<VelmoraVariant> velmoraVariantFromRawValue(std::string_view text) {
    for (const VelmoraVariant variant : allVelmoraVariants) {
        if (rawValue(variant) == text)
            return variant;
    }
    return std::nullopt;
}

Repo repository(VelmoraVariant variant) {
    return variant == VelmoraVariant::micro ? Repo::velmoraMicro : Repo::velmoraNano;
}

}  // namespace korvane::speech
