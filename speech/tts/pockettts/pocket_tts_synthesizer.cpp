#include "speech/tts/pockettts/pocket_tts_synthesizer.h"

#include <sys/random.h>

#include <chrono>
#include <random>

#include "speech/app_logger.h"
#include "speech/audio/audio_wav.h"
#include "speech/tts/pockettts/pocket_tts_error.h"

namespace korvane::speech::PocketTtsSynthesizer {

namespace {

const AppLogger& synthesizerLogger() {
    static const AppLogger logger("com.tamberlune.tts", "PocketTtsSynthesizer");
    return logger;
}

Unexpected<Error> runFailure(std::string message) {
    return fail(PocketTtsError::processingFailed(std::move(message)).toError());
}

// One synthesis: its own references to the models, keys and constants, and the two values that
// change as it runs (the Mimi state and the noise generator).
struct StreamingGenerator {
    PocketTtsLoadedPack pack;
    PocketTtsVoiceData voice;
    std::vector<TextChunk> chunks;
    bool useCondPrefill = false;
    MimiState mimiState;
    Tensor bosEmb;
    SeededRNG rng{0};
    float temperature = PocketTtsConstants::temperature;
    PocketTtsLanguage language = PocketTtsLanguage::english;

    Result<void> run(FrameChannel& channel);
    // One chunk; false when the run was cancelled.
    Result<void> runChunk(std::size_t index, FrameChannel& channel);
};

Result<void> StreamingGenerator::run(FrameChannel& channel) {
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (channel.cancellation().cancelled())
            return {};
        if (auto done = runChunk(i, channel); !done)
            return done;
    }
    return {};
}

Result<void> StreamingGenerator::runChunk(std::size_t index, FrameChannel& channel) {
    const TextChunk& chunk = chunks[index];
    const int chunkCount = static_cast<int>(chunks.size());
    const PreparedText prepared = prepareText(chunk.text, chunk.isMidSentence, language);
    synthesizerLogger().info("Stream chunk {}/{}: '{}'", index + 1, chunkCount,
                             privateValue(prepared.text));
    const auto tokens = modelTokens(prepared.text, pack.constants->tokenizer);
    const auto embeddings = embedTokens(tokens, pack.constants->textEmbedTable);
    const PrefillModels models{*pack.condStep, *pack.condLayerKeys, pack.condPrefill.get(),
                               pack.condPrefillLayerKeys ? &*pack.condPrefillLayerKeys : nullptr,
                               useCondPrefill};
    auto cache = prefillKVCache(voice, embeddings, pack.constants->bosBeforeVoice, models);
    if (!cache)
        return fail(cache.error());
    auto position = currentKVPosition(*cache);
    if (!position)
        return fail(position.error());
    const int room = std::max(kCacheCapacity - *position, 0);
    const int stepLimit = std::min(room, maxGenerationFrames(chunk.text));
    const PocketTtsLayerKeys& flowKeys = *pack.flowlmLayerKeys;
    auto sequence = flowKeys.vCacheKeys ? makeSequenceInput(pack.constants->bosEmbedding)
                                        : makeNaNSequenceInput();
    if (!sequence)
        return fail(sequence.error());
    const int tail = prepared.extraFrames + PocketTtsConstants::framesAfterEos;
    std::optional<int> eosStep;
    bool complete = false;
    for (int step = 0; step < stepLimit; ++step) {
        if (channel.cancellation().cancelled())
            return {};
        auto flow = runFlowLMStep(*sequence, bosEmb, *cache, *pack.flowlmStep, flowKeys);
        if (!flow)
            return fail(flow.error());
        if (flow->eosLogit > PocketTtsConstants::eosThreshold && !eosStep) {
            eosStep = step;
            synthesizerLogger().info("Stream chunk {} EOS at step {}", index + 1, step);
        }
        if (eosStep && step >= *eosStep + tail) {
            complete = true;
            break;
        }
        auto latent = runFlowDecoder(flow->transformerOut, *pack.flowDecoder, temperature, rng);
        if (!latent)
            return fail(latent.error());
        auto samples = decodeMimiStep(*latent, mimiState, *pack.mimiDecoder,
                                      pack.mimiKeys->audioOutput, pack.mimiKeys->stateMapping);
        if (!samples)
            return fail(samples.error());
        channel.yield(
            {std::move(samples).value(), step, static_cast<int>(index), chunkCount, std::nullopt});
        sequence = makeSequenceInput(*latent);
        if (!sequence)
            return fail(sequence.error());
    }
    if (channel.cancellation().cancelled())
        return {};
    const bool cacheBound = stepLimit == room;
    if (cacheBound && !complete && (!eosStep || room < *eosStep + tail)) {
        return runFailure(
            "PocketTTS generation exhausted the KV cache before completing the text: conditioning "
            "ended at position " +
            std::to_string(*position) + ", capacity 512");
    }
    return {};
}

std::unique_ptr<FrameStream> makeFrameStream(std::unique_ptr<StreamingGenerator> generator) {
    auto channel = std::make_shared<FrameChannel>();
    std::thread worker([channel, generator = std::move(generator)] {
        auto result = generator->run(*channel);
        channel->finish(result ? std::nullopt : std::optional<Error>(result.error()));
    });
    return std::make_unique<FrameStream>(channel, std::move(worker));
}

}  // namespace

void FrameChannel::yield(AudioFrame frame) {
    {
        std::lock_guard lock(mutex_);
        if (finished_)
            return;
        frames_.push_back(std::move(frame));
    }
    changed_.notify_all();
}

void FrameChannel::finish(std::optional<Error> failure) {
    {
        std::lock_guard lock(mutex_);
        if (finished_)
            return;
        finished_ = true;
        failure_ = std::move(failure);
    }
    changed_.notify_all();
}

Result<std::optional<AudioFrame>> FrameChannel::next() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !frames_.empty() || finished_; });
    if (!frames_.empty()) {
        AudioFrame frame = std::move(frames_.front());
        frames_.pop_front();
        return std::optional<AudioFrame>(std::move(frame));
    }
    if (failure_)
        return fail(*failure_);
    return std::optional<AudioFrame>();
}

FrameStream::FrameStream(std::shared_ptr<FrameChannel> channel, std::thread worker)
    : channel_(std::move(channel)), worker_(std::move(worker)) {}

FrameStream::~FrameStream() {
    if (channel_)
        channel_->cancel();
    if (worker_.joinable())
        worker_.join();
}

std::int64_t voiceCachePosition(std::int64_t promptLength,
                                const std::optional<PocketTtsVoiceCacheSnapshot>& snapshot) {
    if (!snapshot)
        return promptLength >= 1 ? promptLength + 1 : 0;
    if (snapshot->layers.empty())
        return snapshot->cacheSeqLen;
    std::int64_t largest = snapshot->layers.front().offset;
    for (const auto& layer : snapshot->layers)
        largest = std::max(largest, layer.offset);
    return largest;
}

Result<int> validatedMaxTokensPerChunk(int requested, std::int64_t position) {
    if (requested < 1)
        return runFailure("PocketTTS maxTokensPerChunk must be greater than zero");
    if (position < 0)
        return runFailure("PocketTTS voice cache position cannot be negative");
    if (position <= 510)
        return std::min<int>(requested, static_cast<int>(511 - position));
    return runFailure("PocketTTS voice conditioning uses " + std::to_string(position) +
                      " of 512 cache positions, leaving too little room for generation");
}

std::uint64_t freshSeed() {
    std::uint64_t seed = 0;
    if (::getrandom(&seed, sizeof seed, 0) != static_cast<ssize_t>(sizeof seed))
        seed = std::random_device{}();
    return seed;
}

Result<std::unique_ptr<FrameStream>> synthesizeStreaming(PocketTtsModelStore& store,
                                                         std::string_view text,
                                                         const PocketTtsVoiceData& voice,
                                                         const StreamRequest& request) {
    synthesizerLogger().info("PocketTTS streaming synthesis with custom voice: '{}'",
                             privateValue(text));
    const std::int64_t position = voiceCachePosition(voice.promptLength, voice.cacheSnapshot);
    auto budget = validatedMaxTokensPerChunk(request.maxTokensPerChunk, position);
    if (!budget)
        return fail(budget.error());
    if (store.placement() == PocketTtsModelPlacement::aneState)
        return runFailure("PocketTTS stateful sessions are not available in this build");
    auto constants = store.constants();
    if (!constants)
        return fail(constants.error());
    auto generator = std::make_unique<StreamingGenerator>();
    generator->chunks = chunkText(text, (*constants)->tokenizer, *budget,
                                  static_cast<int>(position), store.language());
    auto pack = store.loaded();
    if (!pack)
        return fail(pack.error());
    const auto missing = [](const std::string& what) {
        return fail(PocketTtsError::modelNotFound(what).toError());
    };
    if (!pack->condStep)
        return missing("PocketTTS cond_step model not loaded");
    if (!pack->flowlmStep)
        return missing("PocketTTS flowlm_step model not loaded");
    if (!pack->flowDecoder)
        return missing("PocketTTS flow_decoder model not loaded");
    if (!pack->mimiDecoder)
        return missing("PocketTTS mimi_decoder model not loaded");
    if (!pack->condLayerKeys)
        return missing("PocketTTS cond_step layer keys not discovered");
    generator->useCondPrefill = pack->condPrefill && pack->condPrefillLayerKeys;
    if (!generator->useCondPrefill)
        pack->condPrefill = pack->condStep;
    if (!pack->flowlmLayerKeys)
        return missing("PocketTTS flowlm_step layer keys not discovered");
    if (!pack->mimiKeys)
        return missing("PocketTTS mimi_decoder keys not discovered");
    auto mimiState = loadMimiInitialState(pack->languageRoot, pack->mimiKeys->stateShapes);
    if (!mimiState)
        return fail(mimiState.error());
    auto bosEmb = makeBosEmbeddingInput(pack->constants->bosEmbedding);
    if (!bosEmb)
        return fail(bosEmb.error());
    generator->pack = std::move(pack).value();
    generator->voice = voice;
    generator->mimiState = std::move(mimiState).value();
    generator->bosEmb = std::move(bosEmb).value();
    generator->rng = SeededRNG(request.seed.value_or(freshSeed()));
    generator->temperature = request.temperature;
    generator->language = store.language();
    return makeFrameStream(std::move(generator));
}

void applyPostFilter(std::vector<float>& x) {
    const std::size_t n = x.size();
    if (n >= 2) {
        float prevIn = x[0];
        float prevOut = 0.0f;
        for (std::size_t i = 1; i < n; ++i) {
            const float y = 0.9794857f * (prevOut + x[i] - prevIn);
            prevIn = x[i];
            prevOut = y;
            x[i] = y;
        }
    }
    if (n >= 3) {
        constexpr float b0 = 0.84139514f, b1 = 0.085031606f, b2 = 0.14581876f;
        constexpr float c1 = 0.10106043f, c2 = -0.17330593f;
        float z1 = 0.0f, z2 = 0.0f;
        for (float& value : x) {
            const float in = value;
            const float y = b0 * in + z1;
            z1 = b1 * in + c1 * y + z2;
            z2 = b2 * in + c2 * y;
            value = y;
        }
    }
}

Result<SynthesisResult> synthesize(PocketTtsModelStore& store, std::string_view text,
                                   const PocketTtsVoiceData& voice, const StreamRequest& request,
                                   bool postFilter) {
    synthesizerLogger().info("PocketTTS synthesizing with custom voice: '{}'", privateValue(text));
    const auto start = std::chrono::steady_clock::now();
    auto stream = synthesizeStreaming(store, text, voice, request);
    if (!stream)
        return fail(stream.error());
    SynthesisResult result;
    for (;;) {
        auto frame = (*stream)->next();
        if (!frame)
            return fail(frame.error());
        if (!*frame)
            break;
        result.samples.insert(result.samples.end(), (**frame).samples.begin(),
                              (**frame).samples.end());
        ++result.frameCount;
    }
    synthesizerLogger().info(
        "Generated {} frames in {:.2f}s", result.frameCount,
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (postFilter)
        applyPostFilter(result.samples);
    auto wav = AudioWAV::data(result.samples, PocketTtsConstants::sampleRate, true);
    if (!wav)
        return fail(wav.error());
    result.audio = std::move(wav).value();
    synthesizerLogger().info("Audio duration: {:.2f}s", static_cast<double>(result.samples.size()) /
                                                            PocketTtsConstants::sampleRate);
    return result;
}

Result<SynthesisResult> synthesize(PocketTtsModelStore& store, std::string_view text,
                                   std::string_view voiceName, const StreamRequest& request,
                                   bool postFilter) {
    auto voice = store.voiceData(voiceName);
    if (!voice)
        return fail(voice.error());
    return synthesize(store, text, *voice, request, postFilter);
}

}  // namespace korvane::speech::PocketTtsSynthesizer
