#pragma once

// The tensors a classifier model must have: exactly the inputs "context_ids" int32 [1, 224],
// "option_ids" int32 [1, 32, 96] and "option_mask" int32 [1, 32], and among its outputs "logits"
// and "probabilities" float32 [1, 32]. Plain function of the description; any thread.

#include "core/result.h"

namespace korvane::platform::ml {
struct ModelDescription;
}

namespace korvane::speech {

// QuorrelError::invalidModel "Unexpected input names" when the input names differ, else
// "Unexpected shape or type for <name>" for the first tensor (inputs, then "logits", then
// "probabilities") that is missing, not a multi-array, or of another element type or shape.
Result<void> checkQuorrelModelContract(const platform::ml::ModelDescription& description);

}  // namespace korvane::speech
