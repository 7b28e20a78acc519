// The language of the stream: the prompt id the encoder gets with every chunk, and the forced
// prefix, which feeds the language's tag token to the prediction network before the first chunk
// so that decoding starts as if the tag had just been decoded.

#include <limits>

#include "platform/ml/model_state.h"
#include "speech/asr/nemotron_multilingual/internal/named_inputs.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_arrays.h"
#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"

namespace korvane::speech {

namespace ml = platform::ml;

namespace {

bool promptFitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

void StreamingNemotronMultilingualAsrManager::setLanguage(std::optional<std::string> languageCode) {
    std::lock_guard lock(mutex_);
    const std::int64_t id = config_.promptId(languageCode);
    // The configuration's prompt ids were checked to fit when it was loaded.
    language_.promptId = static_cast<std::int32_t>(id);
    language_.code = languageCode;
    logger_.info("Prompt id set to {} for language {}", id, languageCode.value_or("auto"));
    if (language_.useForcedPrefix) {
        if (auto seeded = seedForcedPrefixLocked(); !seeded)
            logger_.error("Forced prefix seeding failed: {}", seeded.error().message);
    }
}

void StreamingNemotronMultilingualAsrManager::setForcedPrefix(bool enabled) {
    std::lock_guard lock(mutex_);
    language_.useForcedPrefix = enabled;
    logger_.info("Forced prefix {}", enabled ? "enabled" : "disabled");
    if (enabled) {
        if (auto seeded = seedForcedPrefixLocked(); !seeded)
            logger_.error("Forced prefix seeding failed: {}", seeded.error().message);
    }
}

bool StreamingNemotronMultilingualAsrManager::isForcedPrefixEnabled() const {
    std::lock_guard lock(mutex_);
    return language_.useForcedPrefix;
}

void StreamingNemotronMultilingualAsrManager::setPromptId(std::int64_t promptId) {
    std::lock_guard lock(mutex_);
    if (!promptFitsInt32(promptId)) {
        logger_.warning("Prompt id {} does not fit 32 bits; keeping {}", promptId,
                        language_.promptId);
        return;
    }
    language_.promptId = static_cast<std::int32_t>(promptId);
}

std::int32_t StreamingNemotronMultilingualAsrManager::promptId() const {
    std::lock_guard lock(mutex_);
    return language_.promptId;
}

std::optional<std::string> StreamingNemotronMultilingualAsrManager::firstDetectedLanguage() const {
    std::lock_guard lock(mutex_);
    return language_.firstDetected;
}

Result<void> StreamingNemotronMultilingualAsrManager::seedForcedPrefix() {
    std::lock_guard lock(mutex_);
    return seedForcedPrefixLocked();
}

Result<void> StreamingNemotronMultilingualAsrManager::seedForcedPrefixLocked() {
    if (!language_.useForcedPrefix || !language_.code || !tokenizer_ || !models_.decoder ||
        !decoder_.hState || !decoder_.cState) {
        return {};
    }
    const std::string& code = *language_.code;
    const auto tokenId = tokenizer_->tagTokenId(code);
    if (!tokenId) {
        logger_.info("Forced prefix: no lang-tag token for {}; skipping seed", code);
        return {};
    }
    auto token = ml::MultiArray::create({1, 1}, ml::MultiArrayDataType::Int32);
    if (!token)
        return fail(token.error());
    auto length = ml::MultiArray::create({1}, ml::MultiArrayDataType::Int32);
    if (!length)
        return fail(length.error());
    // Language tags were checked to fit 32 bits when the configuration was loaded.
    internal::setFirstInt32(**token, static_cast<std::int32_t>(*tokenId));
    internal::setFirstInt32(**length, 1);
    internal::NamedInputs inputs;
    inputs.set("token", *token);
    inputs.set("token_length", *length);
    inputs.set("h_in", decoder_.hState);
    inputs.set("c_in", decoder_.cState);
    auto outputs = models_.decoder->prediction(inputs, ml::PredictionOptions{});
    if (!outputs)
        return fail(outputs.error());
    const auto h = (*outputs)->featureValue("h_out");
    const auto c = (*outputs)->featureValue("c_out");
    if (!h || !c || !h->multiArrayValue() || !c->multiArrayValue()) {
        logger_.warning("Forced prefix: decoder did not return h_out/c_out; skipping");
        return {};
    }
    decoder_.hState = h->multiArrayValue();
    decoder_.cState = c->multiArrayValue();
    decoder_.lastToken = static_cast<std::int32_t>(*tokenId);
    if (!language_.firstDetected)
        language_.firstDetected = code;
    logger_.info("Forced prefix: seeded decoder with lang-tag token id {} for {}", *tokenId, code);
    return {};
}

}  // namespace korvane::speech
