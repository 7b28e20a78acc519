#include "speech/tts/pockettts/synthesis/pocket_tts_synthesizer.h"

#include <sys/random.h>

#include <chrono>
#include <random>

#include "speech/app_logger.h"
#include "speech/audio/audio_wav.h"
#include "speech/tts/pockettts/pocket_tts_error.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_generation.h"
#include "speech/tts/pockettts/synthesis/pocket_tts_session.h"

namespace korvane::speech::PocketTtsSynthesizer {

namespace {

const AppLogger& synthesizerLogger() {
    static const AppLogger logger("com.tamberlune.tts", "PocketTtsSynthesizer");
    return logger;
}

Unexpected<Error> runFailure(std::string message) {
    return fail(PocketTtsError::processingFailed(std::move(message)).toError());
}

// One streaming synthesis: the text's chunks, the voice, and what every chunk shares.
struct StreamingGenerator {
    GenerationParts parts;
    PocketTtsVoiceData voice;
    std::vector<TextChunk> chunks;

    Result<void> run(FrameChannel& channel);
};

Result<void> StreamingGenerator::run(FrameChannel& channel) {
    const int chunkCount = static_cast<int>(chunks.size());
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (channel.cancellation().cancelled())
            return {};
        const TextChunk& chunk = chunks[i];
        const PreparedText prepared = prepareText(chunk.text, chunk.isMidSentence, parts.language);
        synthesizerLogger().info("Stream chunk {}/{}: '{}'", i + 1, chunkCount,
                                 privateValue(prepared.text));
        const auto& constants = *parts.pack.constants;
        const auto embeddings =
            embedTokens(modelTokens(prepared.text, constants.tokenizer), constants.textEmbedTable);
        // Every chunk starts from a fresh cache: the voice is conditioned again.
        auto cache =
            prefillKVCache(voice, embeddings, constants.bosBeforeVoice, parts.prefillModels());
        if (!cache)
            return fail(cache.error());
        const ChunkLabels labels{static_cast<int>(i), chunkCount, std::nullopt, "Stream chunk",
                                 static_cast<int>(i) + 1};
        if (auto done = generateChunkFrames(parts, *cache, chunk, prepared, labels, channel); !done)
            return done;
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

FrameStream::FrameStream(std::shared_ptr<FrameChannel> channel, std::shared_ptr<void> producer)
    : channel_(std::move(channel)), producer_(std::move(producer)) {}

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
    if (store.placement() == PocketTtsModelPlacement::aneState) {
        // The stateful model keeps its cache itself: a session takes the whole text.
        auto session =
            PocketTtsSession::make(store, voice, request.seed, request.temperature, *budget);
        if (!session)
            return fail(session.error());
        (*session)->enqueue(std::string(text));
        (*session)->finish();
        auto channel = (*session)->channel();
        return std::make_unique<FrameStream>(std::move(channel),
                                             std::shared_ptr<void>(std::move(session).value()));
    }
    auto constants = store.constants();
    if (!constants)
        return fail(constants.error());
    auto chunks = chunkText(text, (*constants)->tokenizer, *budget, static_cast<int>(position),
                            store.language());
    auto parts = gatherGenerationParts(store, request.seed, request.temperature);
    if (!parts)
        return fail(parts.error());
    auto generator = std::make_unique<StreamingGenerator>();
    generator->parts = std::move(parts).value();
    generator->voice = voice;
    generator->chunks = std::move(chunks);
    return makeFrameStream(std::move(generator));
}

void applyPostFilter(std::vector<float>& x) {
    const std::size_t n = x.size();
    if (n < 2)
        return;
    // The DC blocker (x[0] stays) and, from three samples on, the shelf biquad, run in one pass:
    // each sample is blocked, then shelved. Both are written so that a sample waits on a single
    // multiply and add of the one before, which halves the pass over the forms that chain three
    // operations a sample (the blocker as dc · (out' + x − x'), the shelf in transposed direct
    // form II): the blocker as dc · (out' + (x − x')), the shelf in direct form I with its input
    // terms summed first. The same filters, rounded apart in the last bits (about 1e-6 of the
    // level).
    constexpr float dc = 0.9794857f;
    constexpr float b0 = 0.84139514f, b1 = 0.085031606f, b2 = 0.14581876f;
    constexpr float c1 = 0.10106043f, c2 = -0.17330593f;
    const bool shelf = n >= 3;
    float prevIn = x[0];
    float blocked = 0.0f;
    float in1 = 0.0f, in2 = 0.0f, out1 = 0.0f, out2 = 0.0f;
    const auto shelve = [&](float in) {
        const float y = (b0 * in + b1 * in1 + b2 * in2 + c2 * out2) + c1 * out1;
        in2 = in1;
        in1 = in;
        out2 = out1;
        out1 = y;
        return y;
    };
    if (shelf)
        x[0] = shelve(x[0]);
    for (std::size_t i = 1; i < n; ++i) {
        const float in = x[i];
        blocked = dc * (blocked + (in - prevIn));
        prevIn = in;
        x[i] = shelf ? shelve(blocked) : blocked;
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
