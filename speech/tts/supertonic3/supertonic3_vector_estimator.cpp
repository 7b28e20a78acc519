#include "speech/tts/supertonic3/supertonic3_vector_estimator.h"

namespace korvane::speech {

std::string_view rawValue(Supertonic3Quantization quantization) {
    switch (quantization) {
        case Supertonic3Quantization::int8:
            return "int8";
        case Supertonic3Quantization::int6:
            return "int6";
        case Supertonic3Quantization::int4:
            return "int4";
    }
    return "int4";
}

std::optional<Supertonic3Quantization> supertonic3QuantizationFromRawValue(std::string_view text) {
    for (const Supertonic3Quantization quantization : allSupertonic3Quantizations) {
        if (rawValue(quantization) == text)
            return quantization;
    }
    return std::nullopt;
}

std::optional<std::string> Supertonic3VectorEstimator::hubVariant() const {
    switch (kind) {
        case Kind::dynamic:
            return "dyn-" + std::string(rawValue(quantization));
        case Kind::aneBucketed:
            return "ane-" + std::string(rawValue(quantization));
        case Kind::fp16Dynamic:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace korvane::speech
