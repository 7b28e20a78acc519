#pragma once

// CtcModelVariant: the two CTC acoustic models that keyword spotting can run, each in its own
// hub repository (whose local folder keeps the "-coreml" ending). Pure functions of the case.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "speech/models/repo.h"

namespace korvane::speech {

enum class CtcModelVariant : std::uint8_t { ctc110m, ctc06b };

inline constexpr std::array<CtcModelVariant, 2> allCtcModelVariants{CtcModelVariant::ctc110m,
                                                                    CtcModelVariant::ctc06b};

// "ctc110m", "ctc06b".
std::string_view rawValue(CtcModelVariant variant);
// Exactly one of the raw values, else none.
std::optional<CtcModelVariant> ctcModelVariantFromRawValue(std::string_view text);
// "Parakeet CTC 110M (hybrid)", "Parakeet CTC 0.6B (pure)".
std::string_view displayName(CtcModelVariant variant);
// Repo::parakeetCtc110m, Repo::parakeetCtc06b.
Repo repo(CtcModelVariant variant);

}  // namespace korvane::speech
