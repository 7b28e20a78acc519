#include "speech/tts/pockettts/pocket_tts_session.h"

#include "core/text/text_characters.h"
#include "speech/app_logger.h"

namespace korvane::speech {

namespace {

using namespace PocketTtsSynthesizer;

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
                                                                 float temperature) {
    auto parts = gatherGenerationParts(store, seed, temperature);
    if (!parts)
        return fail(parts.error());
    std::unique_ptr<PocketTtsSession> session(new PocketTtsSession());
    session->parts_ = std::move(parts).value();
    // The voice alone: its snapshot, or the voice-start vector and the cloned prompt.
    auto cache = prefillKVCache(voice, {}, session->parts_.pack.constants->bosBeforeVoice,
                                session->parts_.prefillModels());
    if (!cache)
        return fail(cache.error());
    auto position = currentKVPosition(*cache);
    if (!position)
        return fail(position.error());
    sessionSynthesizerLogger().info("Session voice prefill at position {}", *position);
    auto budget =
        validatedMaxTokensPerChunk(PocketTtsConstants::sessionMaxTokensPerChunk, *position);
    if (!budget)
        return fail(budget.error());
    session->voiceCache_ = std::move(cache).value();
    session->voiceCachePosition_ = *position;
    session->maxTokensPerChunk_ = *budget;
    session->worker_ = std::thread([raw = session.get()] { raw->runLoop(); });
    return session;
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
    const auto chunks = chunkText(text, constants.tokenizer, maxTokensPerChunk_,
                                  voiceCachePosition_, parts_.language);
    sessionLogger().info("Session enqueued '{}', {} chunk(s)", privateValue(text), chunks.size());
    const auto models = parts_.prefillModels();
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (channel_->cancellation().cancelled())
            return {};
        const TextChunk& chunk = chunks[i];
        const PreparedText prepared = prepareText(chunk.text, chunk.isMidSentence, parts_.language);
        sessionLogger().info("Session chunk {}: '{}'", i, privateValue(prepared.text));
        const auto vectors =
            embedTokens(modelTokens(prepared.text, constants.tokenizer), constants.textEmbedTable);
        auto cache = copyKVCache(voiceCache_);
        if (!cache)
            return fail(cache.error());
        if (!vectors.empty()) {
            if (models.useCondPrefill && models.condPrefill && models.condPrefillKeys) {
                std::vector<float> flat;
                flat.reserve(vectors.size() * kConditioningWidth);
                for (const auto& vector : vectors)
                    flat.insert(flat.end(), vector.begin(), vector.end());
                if (auto done =
                        prefillWithCondPrefill(flat, static_cast<int>(vectors.size()), *cache,
                                               *models.condPrefill, *models.condPrefillKeys);
                    !done)
                    return done;
            } else {
                for (const auto& vector : vectors) {
                    if (auto done = conditionStep(vector, *cache, models.condStep, models.condKeys);
                        !done)
                        return done;
                }
            }
        }
        const ChunkLabels labels{static_cast<int>(i), static_cast<int>(chunks.size()), utterance,
                                 "Session chunk", static_cast<int>(i)};
        if (auto done = generateChunkFrames(parts_, *cache, chunk, prepared, labels, *channel_);
            !done)
            return done;
    }
    return {};
}

}  // namespace korvane::speech
