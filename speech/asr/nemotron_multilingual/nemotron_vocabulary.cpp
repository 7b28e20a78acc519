// The manager's custom vocabulary: the terms, the bias rebuilt from them and the tokenizer, the
// biased arg-max over a whole logits array, and the optional log of every switch the bias makes.

#include <cstdio>
#include <limits>

#include "platform/ml/float16.h"
#include "speech/asr/nemotron_multilingual/internal/biased_choice.h"
#include "speech/asr/nemotron_multilingual/nemotron_compiled_models.h"
#include "speech/asr/nemotron_multilingual/nemotron_model_checks.h"
#include "speech/asr/nemotron_multilingual/nemotron_switches.h"
#include "speech/asr/nemotron_multilingual/streaming_nemotron_multilingual_asr_manager.h"
#include "speech/string_utils.h"

namespace korvane::speech {

namespace fs = std::filesystem;
namespace ml = platform::ml;

namespace {

constexpr float kDefaultTokenBoost = 4.5f;

}  // namespace

void StreamingNemotronMultilingualAsrManager::setVocabularyTerms(
    std::vector<CustomVocabularyTerm> terms) {
    std::lock_guard lock(mutex_);
    vocabularyTerms_ = std::move(terms);
    rebuildVocabularyBias();
}

void StreamingNemotronMultilingualAsrManager::rebuildVocabularyBias() {
    if (vocabularyTerms_.empty() || !tokenizer_) {
        vocabularyBias_.reset();
        return;
    }
    // The fused arg-max gives no logits to bias: load the merged model beside it when the bare
    // pair is not there to fall back on.
    if (!models_.decoderJointNoEncProj && models_.decoderJointArgmax &&
        (!models_.decoder || !models_.joint))
        loadDecoderJointForVocabulary();
    std::size_t heavy = 0;
    for (const CustomVocabularyTerm& term : vocabularyTerms_) {
        if (term.weight && *term.weight > NemotronVocabularyBias::kMaxTokenBoost)
            ++heavy;
    }
    if (heavy > 0) {
        logger_.warning(
            "Custom vocabulary: {} term(s) with weight > {} use the {} default instead (a weight "
            "that large is a CTC rescoring value, not a per-token logit bonus)",
            heavy, StringUtils::shortestDecimal(NemotronVocabularyBias::kMaxTokenBoost),
            StringUtils::shortestDecimal(kDefaultTokenBoost));
    }
    // Ids past the model's vocabulary (the tokenizer may list more) are never emitted.
    std::unordered_map<std::int64_t, std::string> idToToken;
    for (const auto& [id, piece] : tokenizer_->base().idToToken()) {
        if (id >= 0 && id < config_.vocabSize)
            idToToken.emplace(id, piece);
    }
    vocabularyBias_ = NemotronVocabularyBias::make(vocabularyTerms_, idToToken, kDefaultTokenBoost);
    if (!vocabularyBias_) {
        logger_.warning("Custom vocabulary: no usable terms after length/weight guards");
    } else if (!models_.decoderJointNoEncProj && models_.decoderJointArgmax) {
        logger_.info(
            "Custom vocabulary active: preferring the logits-producing step decoder over the "
            "fused-argmax (decoder_joint_argmax) asset so emissions can be biased");
    }
}

std::int64_t StreamingNemotronMultilingualAsrManager::biasedArgmax(const ml::MultiArray& logits) {
    std::lock_guard lock(mutex_);
    const std::int64_t count = std::min<std::int64_t>(logits.count(), logits.storageElementCount());
    if (count <= 0)
        return 0;
    const float* values = logits.dataAs<float>();
    const ml::Float16* halves = logits.dataAs<ml::Float16>();
    if (!values && !halves)
        return 0;
    const auto logitAt = [&](std::int64_t v) { return values ? values[v] : halves[v].toFloat(); };
    // Plain loop; the first largest value wins.
    std::int64_t index = 0;
    float best = logitAt(0);
    for (std::int64_t v = 1; v < count; ++v) {
        const float value = logitAt(v);
        if (value > best) {
            best = value;
            index = v;
        }
    }
    NemotronVocabularyBias* bias = vocabularyBias_ ? &*vocabularyBias_ : nullptr;
    return internal::biasedChoice(
        index, count, bias, logitAt,
        [this](std::int64_t from, std::int64_t to, float fromLogit, float toLogit) {
            logBiasSwitch(from, to, fromLogit, toLogit);
        });
}

void StreamingNemotronMultilingualAsrManager::loadDecoderJointForVocabulary() {
    if (models_.decoderJoint || !modelDirectory_)
        return;
    const fs::path& folder = *modelDirectory_;
    std::error_code ignored;
    if (!fs::exists(folder / "decoder_joint.mlmodelc", ignored) &&
        !fs::exists(folder / "decoder_joint.mlpackage", ignored))
        return;
    auto url = compiledModelURL(folder, "decoder_joint.mlmodelc", "decoder_joint.mlpackage");
    Result<std::shared_ptr<ml::Model>> model =
        url ? ml::Model::load(*url, mlConfiguration_)
            : Result<std::shared_ptr<ml::Model>>(fail(url.error()));
    if (!model) {
        logger_.warning("Custom vocabulary: failed to load decoder_joint from {}: {}",
                        privateValue(folder.string()), model.error().message);
        return;
    }
    models_.decoderJoint = std::move(*model);
    options_.decoderJoint = makePredictionOptions(models_.decoderJoint.get());
    logger_.info(
        "Loaded decoder_joint for custom vocabulary — the fused-argmax (B2) path exposes no "
        "logits, so biased decoding uses B1");
}

void StreamingNemotronMultilingualAsrManager::logBiasSwitch(std::int64_t from, std::int64_t to,
                                                            float fromLogit, float toLogit) const {
    if (!nemotronTuning(environment_.environment).biasLog)
        return;
    const auto pieceOf = [&](std::int64_t id) -> std::string {
        const std::string* piece = tokenizer_ ? tokenizer_->piece(id) : nullptr;
        return piece ? *piece : "?";
    };
    const std::string line = "bias-flip: '" +
                             (from == config_.blankIdx ? std::string("<blank>") : pieceOf(from)) +
                             "'(" + StringUtils::shortestDecimal(fromLogit) + ") -> '" +
                             pieceOf(to) + "'(" + StringUtils::shortestDecimal(toLogit) + ")\n";
    if (environment_.standardError) {
        environment_.standardError(line);
        return;
    }
    // A diagnostic for whoever tunes the vocabulary, on standard error by design.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace korvane::speech
