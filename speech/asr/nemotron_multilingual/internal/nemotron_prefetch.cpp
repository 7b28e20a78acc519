#include "speech/asr/nemotron_multilingual/internal/nemotron_prefetch.h"

#include "speech/asr/nemotron_multilingual/internal/named_inputs.h"
#include "speech/asr/nemotron_multilingual/internal/nemotron_arrays.h"
#include "speech/asr/nemotron_multilingual/nemotron_mel_window.h"

namespace korvane::speech::internal {

namespace ml = platform::ml;

namespace {

std::shared_ptr<ml::MultiArray> outputArray(const ml::FeatureProvider& outputs,
                                            std::string_view name) {
    const auto value = outputs.featureValue(name);
    return value ? value->multiArrayValue() : nullptr;
}

}  // namespace

Result<std::optional<PrefetchedChunk>> prefetchNextChunk(
    const PrefetchInputs& inputs, std::shared_ptr<ml::MultiArray>& melInput,
    std::shared_ptr<ml::MultiArray>& melLength, std::shared_ptr<ml::MultiArray>& promptInput,
    const std::atomic<bool>& cancelled) {
    if (cancelled.load(std::memory_order_acquire))
        return std::optional<PrefetchedChunk>();
    auto mel = inputs.extractor->extract(inputs.samples);
    if (!mel)
        return fail(mel.error());
    auto input = encoderMelInput(**mel, inputs.melCache.get(), inputs.totalMelFrames,
                                 inputs.melFeatures, inputs.preEncodeCache, melInput);
    if (!input)
        return fail(input.error());
    const std::int64_t one[] = {1};
    auto length = reusableArray(melLength, one, ml::MultiArrayDataType::Int32);
    if (!length)
        return fail(length.error());
    setFirstInt32(**length, static_cast<std::int32_t>(inputs.totalMelFrames));
    auto prompt = reusableArray(promptInput, one, ml::MultiArrayDataType::Int32);
    if (!prompt)
        return fail(prompt.error());
    setFirstInt32(**prompt, inputs.promptId);

    NamedInputs features;
    features.set("mel", *input);
    features.set("mel_length", *length);
    features.set("cache_channel", inputs.cacheChannel);
    features.set("cache_time", inputs.cacheTime);
    features.set("cache_len", inputs.cacheLen);
    features.set("prompt_id", *prompt);
    if (cancelled.load(std::memory_order_acquire))
        return std::optional<PrefetchedChunk>();
    auto outputs = inputs.encoder->prediction(features, ml::PredictionOptions{});
    if (!outputs)
        return fail(outputs.error());
    PrefetchedChunk prepared;
    prepared.encoded = outputArray(**outputs, "encoded");
    prepared.channelCache = outputArray(**outputs, "cache_channel_out");
    prepared.timeCache = outputArray(**outputs, "cache_time_out");
    prepared.lengthCache = outputArray(**outputs, "cache_len_out");
    if (!prepared.encoded || !prepared.channelCache || !prepared.timeCache ||
        !prepared.lengthCache) {
        return std::optional<PrefetchedChunk>();
    }
    prepared.encoderProjection = outputArray(**outputs, "encoder_proj");
    std::shared_ptr<ml::MultiArray> fresh;
    auto tail = melCacheTail(**mel, inputs.preEncodeCache, fresh);
    if (!tail)
        return fail(tail.error());
    prepared.melCache = std::move(*tail);
    return std::optional<PrefetchedChunk>(std::move(prepared));
}

PrefetchTask::~PrefetchTask() {
    cancel();
    (void)wait();
}

void PrefetchTask::start(Executor& executor, PrefetchInputs inputs) {
    {
        std::lock_guard lock(mutex_);
        inputs_ = std::move(inputs);
        pending_ = true;
        cancelled_.store(false, std::memory_order_release);
        result_ = std::optional<PrefetchedChunk>();
    }
    executor.post([this] { run(); });
}

bool PrefetchTask::isPending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

void PrefetchTask::cancel() {
    cancelled_.store(true, std::memory_order_release);
}

void PrefetchTask::run() {
    auto result = prefetchNextChunk(inputs_, melInput_, melLength_, promptInput_, cancelled_);
    std::lock_guard lock(mutex_);
    result_ = std::move(result);
    // What was handed over is let go here, on the task's side, before the waiter goes on.
    inputs_ = PrefetchInputs{};
    pending_ = false;
    finished_.notify_all();
}

Result<std::optional<PrefetchedChunk>> PrefetchTask::wait() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return !pending_; });
    Result<std::optional<PrefetchedChunk>> taken = std::move(result_);
    result_ = std::optional<PrefetchedChunk>();
    return taken;
}

}  // namespace korvane::speech::internal
