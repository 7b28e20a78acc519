#include "core/text/text_normalize.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "core/internal/icu_utf8.h"
#include "core/logger.h"

namespace korvane {
namespace {

using internal::fromUtf8;
using internal::toUtf8;

const icu::Normalizer2* normalizerFor(NormalizationForm form, UErrorCode& status) {
    switch (form) {
        case NormalizationForm::Nfc:
            return icu::Normalizer2::getNFCInstance(status);
        case NormalizationForm::Nfd:
            return icu::Normalizer2::getNFDInstance(status);
        case NormalizationForm::Nfkc:
            return icu::Normalizer2::getNFKCInstance(status);
        case NormalizationForm::Nfkd:
            return icu::Normalizer2::getNFKDInstance(status);
    }
    return nullptr;
}

}  // namespace

std::string normalizeText(std::string_view text, NormalizationForm form) {
    const auto input = fromUtf8(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = normalizerFor(form, status);
    icu::UnicodeString output;
    if (normalizer != nullptr && U_SUCCESS(status))
        output = normalizer->normalize(input, status);
    if (normalizer == nullptr || U_FAILURE(status)) {
        // Only a broken ICU data file gets here; the text is better passed on than lost.
        Logger("core", "text").fault("Unicode normalisation failed: {}", u_errorName(status));
        return toUtf8(input);
    }
    return toUtf8(output);
}

std::string foldCase(std::string_view text) {
    auto folded = fromUtf8(text);
    folded.foldCase(U_FOLD_CASE_DEFAULT);
    return toUtf8(folded);
}

}  // namespace korvane
