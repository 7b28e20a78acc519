#pragma once

// The feature plumbing of one window pass: named arrays as a model input, the encoder's inputs
// taken from the preprocessor's output (or, where it lacks one, from the preprocessor's own
// input), and the full mel length the encoderFull length policy tells the encoder. Pure
// functions; safe from any thread.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/result.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"

namespace korvane::speech::WindowFeatures {

// The arrays under their names; "Missing array for feature <name>" (processing failed) for a
// null array.
Result<std::shared_ptr<platform::ml::DictionaryFeatureProvider>> makeFeatureProvider(
    const std::vector<std::pair<std::string, std::shared_ptr<platform::ml::MultiArray>>>& features);

// The preprocessor's output itself when it holds every encoder input, else each input from it or
// from `fallback`; "Missing required encoder input: ..." when neither has one.
Result<std::shared_ptr<platform::ml::FeatureProvider>> bindEncoderInputs(
    const platform::ml::Model& encoder,
    const std::shared_ptr<platform::ml::FeatureProvider>& preprocessorOutput,
    const platform::ml::FeatureProvider& fallback);

// The features with "mel_length" set to the mel's time extent; unchanged unless "mel" has rank 3
// and "mel_length" exists. `lengthArray`, when it has mel_length's shape and element type,
// receives the full length instead of a new array.
Result<std::shared_ptr<platform::ml::FeatureProvider>> withFullMelLength(
    const std::shared_ptr<platform::ml::FeatureProvider>& features,
    const std::shared_ptr<platform::ml::MultiArray>& lengthArray = nullptr);

// The named output's array, or null when the provider has none.
std::shared_ptr<platform::ml::MultiArray> multiArrayFeature(
    const platform::ml::FeatureProvider& provider, std::string_view name);

}  // namespace korvane::speech::WindowFeatures
