#pragma once

// TextNormalizer: the package's front for inverse text normalisation (spoken form to written
// form). No rule engine is linked into this build, so the front reports itself unavailable and
// ignores every rule it is given, logging a warning each time. Safe from any thread.

#include <string_view>

#include "speech/app_logger.h"

namespace korvane::speech {

class TextNormalizer {
public:
    TextNormalizer() = default;

    // The process-wide instance.
    static TextNormalizer& shared();

    // Always false: there is no native engine.
    bool isNativeAvailable() const { return false; }

    // Ignores the rule and logs "addRule ignored: NemoTextProcessing engine not linked".
    void addRule(std::string_view rule) const;

private:
    AppLogger logger_{"ITN"};
};

}  // namespace korvane::speech
