#include "speech/tts/pockettts/synthesis/pocket_tts_session.h"

#include "core/text/text_characters.h"
#include "speech/app_logger.h"
#include "speech/tts/pockettts/pocket_tts_error.h"

namespace korvane::speech {

namespace {

const AppLogger& sessionLogger() {
    static const AppLogger logger("PocketTtsSession");
    return logger;
}

const AppLogger& sessionSynthesizerLogger() {
    static const AppLogger logger("com.tamberlune.tts", "PocketTtsSynthesizer");
    return logger;
}

}  // namespace

Result<std::unique_ptr<PocketTtsSession>> PocketTtsSession::make(PocketTtsModelStore& store,
                                                                 const PocketTtsVoiceData& voice,
                                                                 std::optional<std::uint64_t> seed,
                                                                 float temperature,
                                                                 int maxTokensPerChunk) {
    std::unique_ptr<PocketTtsSession> session(new PocketTtsSession());
    if (store.placement() == PocketTtsModelPlacement::aneState) {
        auto parts = PocketTtsSynthesizer::gatherStateParts(store, seed, temperature);
        if (!parts)
            return fail(parts.error());
        const auto position =
            PocketTtsSynthesizer::voiceCachePosition(voice.promptLength, voice.cacheSnapshot);
        auto budget = PocketTtsSynthesizer::validatedMaxTokensPerChunk(maxTokensPerChunk, position);
        if (!budget)
            return fail(budget.error());
        session->parts_ = std::move(parts).value();
        session->stateVoice_ = voice;
        session->voiceCachePosition_ = static_cast<int>(position);
        session->maxTokensPerChunk_ = *budget;
        session->start();
        return session;
    }
    auto parts = PocketTtsSynthesizer::gatherGenerationParts(store, seed, temperature);
    if (!parts)
        return fail(parts.error());
    session->parts_ = std::move(parts).value();
    // The voice alone: its snapshot, or the voice-start vector and the cloned prompt.
    auto cache = PocketTtsSynthesizer::prefillKVCache(
        voice, {}, session->parts_.pack.constants->bosBeforeVoice, session->parts_.prefillModels());
    if (!cache)
        return fail(cache.error());
    auto position = PocketTtsSynthesizer::currentKVPosition(*cache);
    if (!position)
        return fail(position.error());
    sessionSynthesizerLogger().info("Session voice prefill at position {}", *position);
    auto budget = PocketTtsSynthesizer::validatedMaxTokensPerChunk(
        PocketTtsConstants::sessionMaxTokensPerChunk, *position);
    if (!budget)
        return fail(budget.error());
    session->voiceCache_ = std::move(cache).value();
    session->voiceCachePosition_ = *position;
    session->maxTokensPerChunk_ = *budget;
    session->start();
    return session;
}

void PocketTtsSession::start() {
    worker_ = std::thread([this] { runLoop(); });
}

PocketTtsSession::~PocketTtsSession() {
    cancel();
}

void PocketTtsSession::enqueue(std::string text) {
    {
        std::lock_guard lock(mutex_);
        if (textsFinished_)
            return;
        texts_.push_back(std::move(text));
    }
    textsChanged_.notify_all();
}

void PocketTtsSession::finish() {
    {
        std::lock_guard lock(mutex_);
        textsFinished_ = true;
    }
    textsChanged_.notify_all();
}

void PocketTtsSession::cancel() {
    channel_->cancel();
    finish();
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id())
        worker_.join();
}

std::optional<std::string> PocketTtsSession::nextText() {
    std::unique_lock lock(mutex_);
    textsChanged_.wait(lock, [&] {
        return !texts_.empty() || textsFinished_ || channel_->cancellation().cancelled();
    });
    if (channel_->cancellation().cancelled() || texts_.empty())
        return std::nullopt;
    std::string text = std::move(texts_.front());
    texts_.pop_front();
    return text;
}

void PocketTtsSession::runLoop() {
    int utterance = 0;
    while (auto text = nextText()) {
        const std::string trimmedText = trimmed(*text, CharacterClass::WhiteSpace);
        if (trimmedText.empty())
            continue;
        if (auto spoken = speak(trimmedText, utterance); !spoken) {
            channel_->finish(spoken.error());
            return;
        }
        ++utterance;
    }
    channel_->finish();
}

Result<void> PocketTtsSession::speak(const std::string& text, int utterance) {
    const auto& constants = *parts_.pack.constants;
    const auto chunks = PocketTtsSynthesizer::chunkText(
        text, constants.tokenizer, maxTokensPerChunk_, voiceCachePosition_, parts_.language);
    sessionLogger().info("Session enqueued '{}', {} chunk(s)", privateValue(text), chunks.size());
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (channel_->cancellation().cancelled())
            return {};
        const PocketTtsSynthesizer::TextChunk& chunk = chunks[i];
        const PocketTtsSynthesizer::ChunkLabels labels{static_cast<int>(i),
                                                       static_cast<int>(chunks.size()), utterance,
                                                       "Session chunk", static_cast<int>(i)};
        if (stateVoice_) {
            if (auto done = speakChunkState(chunk, labels); !done)
                return done;
            continue;
        }
        const PocketTtsSynthesizer::PreparedText prepared =
            PocketTtsSynthesizer::prepareText(chunk.text, chunk.isMidSentence, parts_.language);
        sessionLogger().info("Session chunk {}: '{}'", i, privateValue(prepared.text));
        const auto vectors = PocketTtsSynthesizer::embedTokens(
            PocketTtsSynthesizer::modelTokens(prepared.text, constants.tokenizer),
            constants.textEmbedTable);
        auto cache = PocketTtsSynthesizer::copyKVCache(voiceCache_);
        if (!cache)
            return fail(cache.error());
        const auto models = parts_.prefillModels();
        if (!vectors.empty()) {
            if (models.useCondPrefill && models.condPrefill && models.condPrefillKeys) {
                std::vector<float> flat;
                flat.reserve(vectors.size() * PocketTtsSynthesizer::kConditioningWidth);
                for (const auto& vector : vectors)
                    flat.insert(flat.end(), vector.begin(), vector.end());
                if (auto done = PocketTtsSynthesizer::prefillWithCondPrefill(
                        flat, static_cast<int>(vectors.size()), *cache, *models.condPrefill,
                        *models.condPrefillKeys);
                    !done)
                    return done;
            } else {
                for (const auto& vector : vectors) {
                    if (auto done = PocketTtsSynthesizer::conditionStep(
                            vector, *cache, models.condStep, models.condKeys);
                        !done)
                        return done;
                }
            }
        }
        if (auto done = PocketTtsSynthesizer::generateChunkFrames(parts_, *cache, chunk, prepared,
                                                                  labels, *channel_);
            !done)
            return done;
    }
    return {};
}

Result<void> PocketTtsSession::speakChunkState(const PocketTtsSynthesizer::TextChunk& chunk,
                                               const PocketTtsSynthesizer::ChunkLabels& labels) {
    const auto& constants = *parts_.pack.constants;
    if (!engine_) {
        if (!parts_.pack.stateModels)
            return fail(PocketTtsError::processingFailed(
                            "PocketTTS state session missing multifunction models")
                            .toError());
        auto engine =
            PocketTtsStateEngine::make(*parts_.pack.stateModels, layerCount(parts_.language));
        if (!engine)
            return fail(engine.error());
        engine_ = std::move(engine).value();
    }
    if (!stateSnapshot_) {
        const PocketTtsVoiceData& voice = *stateVoice_;
        Result<PocketTtsStateEngine::Fp16Snapshot> snapshot =
            fail(Error{"pockettts", "no snapshot"});
        if (voice.cacheSnapshot) {
            snapshot = PocketTtsStateEngine::fp16Snapshot(voice.cacheSnapshot->layers,
                                                          voice.cacheSnapshot->cacheSeqLen,
                                                          layerCount(parts_.language));
        } else {
            if (auto reset = engine_->reset(); !reset)
                return reset;
            if (voice.promptLength >= 1) {
                if (!constants.bosBeforeVoice)
                    return fail(PocketTtsError::processingFailed(
                                    "PocketTTS cloned-voice prefill requires bos_before_voice "
                                    "constant. Re-download the language pack (Tamberlune #592 "
                                    "fix).")
                                    .toError());
                std::vector<float> conditioning(*constants.bosBeforeVoice);
                const auto values = static_cast<std::size_t>(voice.promptLength) * 1024;
                if (voice.audioPrompt.size() < values)
                    return fail(PocketTtsError::processingFailed(
                                    "PocketTTS voice prompt holds fewer frames than it names")
                                    .toError());
                conditioning.insert(
                    conditioning.end(), voice.audioPrompt.begin(),
                    voice.audioPrompt.begin() + static_cast<std::ptrdiff_t>(values));
                if (auto done =
                        engine_->prefill(conditioning, static_cast<int>(voice.promptLength) + 1);
                    !done)
                    return done;
            }
            snapshot = engine_->snapshot();
        }
        if (!snapshot)
            return fail(snapshot.error());
        stateSnapshot_ = std::move(snapshot).value();
        sessionLogger().info("Session state voice snapshot ready at position {}",
                             static_cast<int>(stateSnapshot_->position));
    }
    const PocketTtsSynthesizer::PreparedText prepared =
        PocketTtsSynthesizer::prepareText(chunk.text, chunk.isMidSentence, parts_.language);
    sessionLogger().info("Session chunk {} (state): '{}'", labels.chunkIndex,
                         privateValue(prepared.text));
    const auto vectors = PocketTtsSynthesizer::embedTokens(
        PocketTtsSynthesizer::modelTokens(prepared.text, constants.tokenizer),
        constants.textEmbedTable);
    std::vector<float> flat;
    flat.reserve(vectors.size() * PocketTtsSynthesizer::kConditioningWidth);
    for (const auto& vector : vectors)
        flat.insert(flat.end(), vector.begin(), vector.end());
    if (auto restored = engine_->restore(*stateSnapshot_); !restored)
        return restored;
    if (auto done = engine_->prefill(flat, static_cast<int>(vectors.size())); !done)
        return done;
    const int position = static_cast<int>(engine_->position());
    sessionLogger().info("State KV prefilled to position {}", position);
    const int room = std::max(PocketTtsSynthesizer::kCacheCapacity - position, 0);
    const int limit = std::min(room, PocketTtsSynthesizer::maxGenerationFrames(chunk.text));
    const int tail = prepared.extraFrames + PocketTtsConstants::framesAfterEos;
    std::vector<float> sequence = constants.bosEmbedding;
    std::optional<int> eosStep;
    bool complete = false;
    for (int step = 0; step < limit; ++step) {
        if (channel_->cancellation().cancelled())
            return {};
        const std::vector<float> noise = parts_.rng.gaussianNoise(32, parts_.temperature);
        auto output = engine_->generate(sequence, noise);
        if (!output)
            return fail(output.error());
        if (output->eosScore > PocketTtsConstants::eosThreshold && !eosStep) {
            eosStep = step;
            sessionLogger().info("Session chunk {} (state) EOS at step {}", labels.chunkIndex,
                                 step);
        }
        if (eosStep && step >= *eosStep + tail) {
            complete = true;
            break;
        }
        auto samples = PocketTtsSynthesizer::decodeMimiStep(
            output->latent, parts_.mimiState, *parts_.pack.mimiDecoder,
            parts_.pack.mimiKeys->audioOutput, parts_.pack.mimiKeys->stateMapping);
        if (!samples)
            return fail(samples.error());
        channel_->yield({std::move(samples).value(), step, labels.chunkIndex, labels.chunkCount,
                         labels.utteranceIndex});
        sequence = std::move(output->latent);
    }
    if (channel_->cancellation().cancelled())
        return {};
    if (limit == room && !complete && (!eosStep || room < *eosStep + tail)) {
        return fail(PocketTtsError::processingFailed(
                        "PocketTTS generation exhausted the KV cache before completing the text: "
                        "conditioning ended at position " +
                        std::to_string(position) + ", capacity 512")
                        .toError());
    }
    return {};
}

}  // namespace korvane::speech
