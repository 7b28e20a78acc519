#include "speech/tts/chatterbox/nano/chatterbox_nano_synthesizer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/chatterbox/chatterbox_memory_transfer.h"
#include "speech/tts/chatterbox/chatterbox_multi_array.h"
#include "speech/tts/chatterbox/nano/chatterbox_nano_constants.h"
#include "speech/tts/chatterbox/nano/chatterbox_nano_sampler.h"
#include "speech/tts/chatterbox/chatterbox_random.h"
#include "speech/tts/chatterbox/internal/chatterbox_audio_finish.h"
#include "speech/tts/chatterbox/internal/chatterbox_flow_stage.h"
#include "speech/tts/chatterbox/internal/chatterbox_model_io.h"
#include "speech/tts/chatterbox_error.h"

namespace korvane::speech {

namespace ml = platform::ml;
namespace N = ChatterboxNanoConstants;

namespace {

using chatterbox_io::Array;
using chatterbox_io::makeArray;
using chatterbox_io::namedOutput;
using chatterbox_io::processingFailed;
using chatterbox_io::stageSeconds;

constexpr int kNanoMelBins = 80;
constexpr int kNanoSpeakerEmbedding = 192;

// Logits must name every speech id the loop uses and no id without a speech table row.
Result<std::vector<float>> readNanoLogits(const ml::MultiArray& array, std::int64_t tableRows,
                                          std::string_view what) {
    auto logits = ChatterboxMultiArray::floatArray(array);
    if (!logits)
        return logits;
    const auto count = static_cast<std::int64_t>(logits->size());
    if (count <= N::stopSpeechToken || count > tableRows)
        return fail(processingFailed(
            fmt::format("{} logits hold {} values, expected more than {} and at most {}", what,
                        count, N::stopSpeechToken, tableRows)));
    return logits;
}

void copyRow(const ChatterboxTable& table, std::int64_t row, float* into) {
    std::memcpy(into, table.values.data() + row * table.cols,
                static_cast<std::size_t>(table.cols) * sizeof(float));
}

}  // namespace

ChatterboxNanoSynthesizer::ChatterboxNanoSynthesizer(ChatterboxNanoModels models,
                                                     const korvane::Clock& clock)
    : models_(std::move(models)), clock_(clock) {}

Result<ChatterboxNanoSynthesizer::Output> ChatterboxNanoSynthesizer::synthesize(
    std::string_view text, std::int64_t topK, std::uint64_t seed, float temperature, float topP,
    float repetitionPenalty) const {
    const ChatterboxGeometry& geometry = models_.geometry;
    const ChatterboxTables::Nano& tables = *models_.tables;
    const ChatterboxTables::Voice& voice = *models_.voice;
    const std::int64_t hidden = geometry.hiddenSize;
    const int flowTokens = speech::flowTokens(models_.capacity);
    const int frames = melFrames(models_.capacity);

    const std::vector<std::int64_t> textIds =
        models_.tokenizer->encode(ChatterboxNanoTokenizer::prepareText(text));
    const auto textCount = static_cast<std::int64_t>(textIds.size());
    const std::int64_t conditioning = voice.condEmb.rows;
    const std::int64_t prefillLength = conditioning + textCount + 1;
    if (prefillLength > N::prefillWindow)
        return fail(
            ChatterboxError::textTooLong(textCount, N::prefillWindow - 1 - conditioning).toError());

    auto inputsEmbeds = makeArray({1, N::prefillWindow, hidden}, ml::MultiArrayDataType::Float32);
    auto inputLength = makeArray({1}, ml::MultiArrayDataType::Int32);
    if (!inputsEmbeds || !inputLength)
        return fail(!inputsEmbeds ? inputsEmbeds.error() : inputLength.error());
    {
        float* out = (*inputsEmbeds)->dataAs<float>();
        std::memcpy(out, voice.condEmb.values.data(), voice.condEmb.values.size() * sizeof(float));
        out += conditioning * hidden;
        for (const std::int64_t id : textIds) {
            copyRow(tables.textEmb, id, out);
            out += hidden;
        }
        copyRow(tables.speechEmb, N::startSpeechToken, out);
        (*inputLength)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(prefillLength);
    }

    Output output;
    const MonotonicTime prefillStart = clock_.monotonicNow();
    auto prefilled = models_.prefill->prediction(ml::DictionaryFeatureProvider(
        {{"inputs_embeds", ml::FeatureValue::fromMultiArray(*inputsEmbeds)},
         {"input_len", ml::FeatureValue::fromMultiArray(*inputLength)}}));
    if (!prefilled)
        return fail(prefilled.error());
    const Array prefillLogits = namedOutput(**prefilled, "logits");
    const Array keys = namedOutput(**prefilled, "kv_k");
    const Array values = namedOutput(**prefilled, "kv_v");
    if (!prefillLogits || !keys || !values)
        return fail(processingFailed("prefill outputs missing"));
    output.prefillSeconds = stageSeconds(prefillStart, clock_.monotonicNow());

    auto state = models_.decode->makeState();
    if (!state)
        return fail(state.error());
    if (auto moved = ChatterboxMemoryTransfer::moveIntoState(
            *keys, *values, **state, geometry.layerCount, geometry.kvValuesPerLayer(1));
        !moved)
        return fail(moved.error());

    const MonotonicTime decodeStart = clock_.monotonicNow();
    auto logits = readNanoLogits(*prefillLogits, tables.speechEmb.rows, "prefill");
    if (!logits)
        return fail(logits.error());
    auto stepEmbeds = makeArray({1, 1, hidden}, ml::MultiArrayDataType::Float32);
    auto currentLength = makeArray({1}, ml::MultiArrayDataType::Int32);
    if (!stepEmbeds || !currentLength)
        return fail(!stepEmbeds ? stepEmbeds.error() : currentLength.error());

    const std::int64_t stepLimit =
        std::min<std::int64_t>(N::maxNewTokens, geometry.kvCacheLength - 1 - prefillLength);
    const auto prompt = static_cast<std::int64_t>(voice.promptTokens.size());
    const std::int64_t budget =
        std::max<std::int64_t>(flowTokens - prompt, N::tailTokenCount) - N::tailTokenCount;
    std::vector<std::int64_t> history{N::startSpeechToken};
    std::vector<std::int32_t> kept;
    ChatterboxRandom random(seed);
    const ChatterboxNanoSampling sampling{topK, temperature, topP, repetitionPenalty};
    std::int64_t sampled = 0;
    for (std::int64_t step = 0;; ++step) {
        const std::int64_t token = chatterboxNanoSampleToken(*logits, history, random, sampling);
        if (sampled == 0)
            history.clear();
        history.push_back(token);
        ++sampled;
        if (token == N::stopSpeechToken)
            break;
        if (token < N::speechCodebookSize)
            kept.push_back(static_cast<std::int32_t>(token));
        if (static_cast<std::int64_t>(kept.size()) > budget)
            return fail(
                ChatterboxError::generationTooLong(static_cast<std::int64_t>(kept.size()), budget)
                    .toError());
        copyRow(tables.speechEmb, token, (*stepEmbeds)->dataAs<float>());
        (*currentLength)->dataAs<std::int32_t>()[0] =
            static_cast<std::int32_t>(prefillLength + step);
        auto decoded = models_.decode->prediction(
            ml::DictionaryFeatureProvider(
                {{"inputs_embeds", ml::FeatureValue::fromMultiArray(*stepEmbeds)},
                 {"cur_len", ml::FeatureValue::fromMultiArray(*currentLength)}}),
            **state);
        if (!decoded)
            return fail(decoded.error());
        const Array stepLogits = namedOutput(**decoded, "logits");
        if (!stepLogits)
            return fail(processingFailed("decode outputs missing"));
        logits = readNanoLogits(*stepLogits, tables.speechEmb.rows, "decode");
        if (!logits)
            return fail(logits.error());
        if (sampled >= stepLimit)
            break;
    }
    output.decodeSeconds = stageSeconds(decodeStart, clock_.monotonicNow());
    output.decodeSteps = sampled;
    if (kept.empty())
        return fail(processingFailed("no speech tokens generated"));
    for (int i = 0; i < N::tailTokenCount; ++i)
        kept.push_back(N::tailSpeechToken);
    const auto speechCount = static_cast<std::int64_t>(kept.size());
    output.speechTokenCount = speechCount;

    const MonotonicTime flowStart = clock_.monotonicNow();
    auto flowed = chatterbox_flow::run(*models_.flow, voice, kept,
                                       {.tokens = flowTokens,
                                        .melBins = kNanoMelBins,
                                        .melFrames = frames,
                                        .speakerEmbedding = kNanoSpeakerEmbedding},
                                       random);
    if (!flowed)
        return fail(flowed.error());
    const Array mel = *flowed;
    output.flowSeconds = stageSeconds(flowStart, clock_.monotonicNow());

    const MonotonicTime vocoderStart = clock_.monotonicNow();
    const std::int64_t generatedFrames = 2 * speechCount;
    auto melValues = ChatterboxMultiArray::floatArray(*mel);
    if (!melValues)
        return fail(melValues.error());
    if (static_cast<std::int64_t>(melValues->size()) < std::int64_t{kNanoMelBins} * frames)
        return fail(processingFailed(fmt::format("flow mel holds {} values, expected at least {}",
                                                 melValues->size(), kNanoMelBins * frames)));
    auto samples = chatterbox_audio::vocode(*models_.vocoder,
                                            {.mel = *melValues,
                                             .melBins = kNanoMelBins,
                                             .melFrames = frames,
                                             .promptFrames = 2 * prompt,
                                             .generatedFrames = generatedFrames,
                                             .harmonicChannels = N::harmonicChannels},
                                            random);
    if (!samples)
        return fail(samples.error());
    output.samples = std::move(*samples);
    output.vocoderSeconds = stageSeconds(vocoderStart, clock_.monotonicNow());
    return output;
}

}  // namespace korvane::speech
