#include "speech/tts/chatterbox/chatterbox_synthesizer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "core/text/unicode_text.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "speech/tts/chatterbox/chatterbox_alignment_analyzer.h"
#include "speech/tts/chatterbox/chatterbox_constants.h"
#include "speech/tts/chatterbox/chatterbox_memory_transfer.h"
#include "speech/tts/chatterbox/chatterbox_multi_array.h"
#include "speech/tts/chatterbox/chatterbox_random.h"
#include "speech/tts/chatterbox/chatterbox_sampler.h"
#include "speech/tts/chatterbox/internal/chatterbox_audio_finish.h"
#include "speech/tts/chatterbox/internal/chatterbox_flow_stage.h"
#include "speech/tts/chatterbox/internal/chatterbox_model_io.h"
#include "speech/tts/chatterbox_error.h"

namespace korvane::speech {

namespace ml = platform::ml;
namespace C = ChatterboxConstants;

namespace {

using chatterbox_io::Array;
using chatterbox_io::makeArray;
using chatterbox_io::namedOutput;
using chatterbox_io::processingFailed;
using chatterbox_io::stageSeconds;

constexpr int kSynthesisMelBins = 80;
constexpr int kSynthesisSpeakerEmbedding = 192;
constexpr int kAlignmentHeads = 3;

// The whole output as floats, refused when it holds fewer than `needed` values.
Result<std::vector<float>> readSynthesisOutput(const ml::MultiArray& array, std::int64_t needed,
                                               std::string_view what) {
    auto values = ChatterboxMultiArray::floatArray(array);
    if (!values)
        return values;
    if (static_cast<std::int64_t>(values->size()) < needed)
        return fail(processingFailed(
            fmt::format("{} holds {} values, expected at least {}", what, values->size(), needed)));
    return values;
}

// Adds row `row` of `table` into `into` (hiddenSize values).
void addTableRow(const ChatterboxTable& table, std::int64_t row, float* into) {
    const float* values = table.values.data() + row * table.cols;
    for (std::int64_t i = 0; i < table.cols; ++i)
        into[i] += values[i];
}

std::vector<float> guidedLogits(std::span<const float> logits, float cfgWeight) {
    std::vector<float> guided(C::speechVocabSize);
    for (std::size_t i = 0; i < guided.size(); ++i) {
        const float cond = logits[i];
        const float uncond = logits[C::speechVocabSize + i];
        guided[i] = cond + cfgWeight * (cond - uncond);
    }
    return guided;
}

}  // namespace

ChatterboxSynthesizer::ChatterboxSynthesizer(ChatterboxModels models, const korvane::Clock& clock)
    : models_(std::move(models)), clock_(clock) {}

Result<ChatterboxSynthesizer::Output> ChatterboxSynthesizer::synthesize(
    std::string_view text, std::string_view language, std::uint64_t seed, float cfgWeight,
    float temperature, float repetitionPenalty, float minP, float topP) const {
    const ChatterboxGeometry& geometry = models_.geometry;
    const ChatterboxTables& tables = *models_.tables;
    const ChatterboxTables::Voice& voice = *models_.voice;
    const std::int64_t hidden = geometry.hiddenSize;
    const std::int64_t memory = geometry.kvCacheLength;

    // Language, text and window.
    const std::string code = lowerCased(language);
    if (!C::isSupportedLanguage(code))
        return fail(ChatterboxError::unsupportedLanguage(code).toError());
    std::vector<std::int64_t> textIds{C::startTextToken};
    for (const std::int64_t id :
         models_.tokenizer->encode(ChatterboxTokenizer::prepareText(text), code))
        textIds.push_back(id);
    textIds.push_back(C::stopTextToken);
    const auto framed = static_cast<std::int64_t>(textIds.size());
    const std::int64_t conditioning = voice.condEmb.rows;
    const std::int64_t prefillLength = conditioning + framed + 2;
    if (prefillLength > C::prefillWindow)
        return fail(
            ChatterboxError::textTooLong(framed, C::prefillWindow - 2 - conditioning).toError());

    // Prefill input: per batch row the conditioning rows, the text rows (the unconditional row
    // without text embeddings) and the start-of-speech row twice.
    auto inputsEmbeds = makeArray({2, C::prefillWindow, hidden}, ml::MultiArrayDataType::Float32);
    auto inputLength = makeArray({1}, ml::MultiArrayDataType::Int32);
    if (!inputsEmbeds || !inputLength)
        return fail(!inputsEmbeds ? inputsEmbeds.error() : inputLength.error());
    {
        std::vector<float> startRow(static_cast<std::size_t>(hidden), 0.0f);
        addTableRow(tables.speechEmb, C::startSpeechToken, startRow.data());
        addTableRow(tables.speechPos, 0, startRow.data());
        float* base = (*inputsEmbeds)->dataAs<float>();
        for (int batch = 0; batch < 2; ++batch) {
            float* out = base + batch * C::prefillWindow * hidden;
            std::memcpy(out, voice.condEmb.values.data(),
                        voice.condEmb.values.size() * sizeof(float));
            out += conditioning * hidden;
            for (std::int64_t j = 0; j < framed; ++j, out += hidden) {
                if (batch == 0)
                    addTableRow(tables.textEmb, textIds[static_cast<std::size_t>(j)], out);
                addTableRow(tables.textPos, j, out);
            }
            for (int twice = 0; twice < 2; ++twice, out += hidden)
                std::memcpy(out, startRow.data(), startRow.size() * sizeof(float));
        }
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
    const Array prefillAlign = namedOutput(**prefilled, "align_attn");
    const Array keys = namedOutput(**prefilled, "kv_k");
    const Array values = namedOutput(**prefilled, "kv_v");
    if (!prefillLogits || !prefillAlign || !keys || !values)
        return fail(processingFailed("prefill outputs missing"));
    output.prefillSeconds = stageSeconds(prefillStart, clock_.monotonicNow());

    // The memory moves into the decode state one layer at a time, so at most one layer's floats
    // are held beside the model's own arrays.
    auto state = models_.decode->makeState();
    if (!state)
        return fail(state.error());
    if (auto moved = ChatterboxMemoryTransfer::moveIntoState(
            *keys, *values, **state, geometry.layerCount, geometry.kvValuesPerLayer(2));
        !moved)
        return fail(moved.error());

    const MonotonicTime decodeStart = clock_.monotonicNow();
    ChatterboxAlignmentAnalyzer analyzer(conditioning, conditioning + framed, C::stopSpeechToken);
    auto logits = readSynthesisOutput(*prefillLogits, 2 * C::speechVocabSize, "prefill logits");
    if (!logits)
        return fail(logits.error());
    std::vector<std::vector<float>> alignmentRows;
    {
        auto align =
            readSynthesisOutput(*prefillAlign, kAlignmentHeads * 2 * memory, "prefill align_attn");
        if (!align)
            return fail(align.error());
        for (int r = 0; r < 2; ++r) {
            std::vector<float> row(static_cast<std::size_t>(prefillLength));
            for (std::int64_t p = 0; p < prefillLength; ++p) {
                float sum = 0;
                for (int h = 0; h < kAlignmentHeads; ++h)
                    sum += (*align)[static_cast<std::size_t>(h * 2 * memory + r * memory + p)];
                row[static_cast<std::size_t>(p)] = sum / 3.0f;
            }
            alignmentRows.push_back(std::move(row));
        }
    }
    auto stepEmbeds = makeArray({2, 1, hidden}, ml::MultiArrayDataType::Float32);
    auto currentLength = makeArray({1}, ml::MultiArrayDataType::Int32);
    if (!stepEmbeds || !currentLength)
        return fail(!stepEmbeds ? stepEmbeds.error() : currentLength.error());

    // The memory holds positions 0 to memory - 1; the k-th token sits at L + k - 1.
    const std::int64_t stepLimit =
        std::min<std::int64_t>(C::maxNewTokens, memory - 1 - prefillLength);
    std::vector<std::int64_t> history{C::startSpeechToken};
    std::vector<std::int32_t> kept;
    ChatterboxRandom random(seed);
    const ChatterboxSampling sampling{temperature, repetitionPenalty, minP, topP};
    std::int64_t sampled = 0;
    while (sampled < stepLimit) {
        std::vector<float> guided = guidedLogits(*logits, cfgWeight);
        analyzer.step(guided, alignmentRows, history.back());
        const std::int64_t token = chatterboxSampleToken(guided, history, random, sampling);
        history.push_back(token);
        ++sampled;
        if (token == C::stopSpeechToken)
            break;
        if (token < C::speechCodebookSize)
            kept.push_back(static_cast<std::int32_t>(token));

        float* embeds = (*stepEmbeds)->dataAs<float>();
        std::fill(embeds, embeds + hidden, 0.0f);
        addTableRow(tables.speechEmb, token, embeds);
        addTableRow(tables.speechPos, sampled, embeds);
        std::memcpy(embeds + hidden, embeds, static_cast<std::size_t>(hidden) * sizeof(float));
        const std::int64_t position = prefillLength + sampled - 1;
        (*currentLength)->dataAs<std::int32_t>()[0] = static_cast<std::int32_t>(position);
        auto decoded = models_.decode->prediction(
            ml::DictionaryFeatureProvider(
                {{"inputs_embeds", ml::FeatureValue::fromMultiArray(*stepEmbeds)},
                 {"cur_len", ml::FeatureValue::fromMultiArray(*currentLength)}}),
            **state);
        if (!decoded)
            return fail(decoded.error());
        const Array stepLogits = namedOutput(**decoded, "logits");
        const Array stepAlign = namedOutput(**decoded, "align_attn");
        if (!stepLogits || !stepAlign)
            return fail(processingFailed("decode outputs missing"));
        logits = readSynthesisOutput(*stepLogits, 2 * C::speechVocabSize, "decode logits");
        if (!logits)
            return fail(logits.error());
        if (sampled >= stepLimit)
            break;
        auto align = readSynthesisOutput(*stepAlign, kAlignmentHeads * memory, "decode align_attn");
        if (!align)
            return fail(align.error());
        std::vector<float> row(static_cast<std::size_t>(position + 1));
        for (std::int64_t p = 0; p <= position; ++p) {
            const auto at = static_cast<std::size_t>(p);
            row[at] = ((*align)[at] + (*align)[at + memory] + (*align)[at + 2 * memory]) / 3.0f;
        }
        alignmentRows.assign(1, std::move(row));
    }
    output.decodeSeconds = stageSeconds(decodeStart, clock_.monotonicNow());
    output.decodeSteps = sampled;
    if (kept.empty())
        return fail(processingFailed("no speech tokens generated"));
    const auto prompt = static_cast<std::int64_t>(voice.promptTokens.size());
    const auto keptCount = static_cast<std::int64_t>(kept.size());
    if (prompt + keptCount > C::flowTokens)
        return fail(
            ChatterboxError::generationTooLong(keptCount, C::flowTokens - prompt).toError());
    output.speechTokenCount = keptCount;

    // Flow: prompt and speech tokens to mel frames.
    const MonotonicTime flowStart = clock_.monotonicNow();
    auto flowed = chatterbox_flow::run(*models_.flow, voice, kept,
                                       {.tokens = C::flowTokens,
                                        .melBins = kSynthesisMelBins,
                                        .melFrames = C::flowMelFrames,
                                        .speakerEmbedding = kSynthesisSpeakerEmbedding},
                                       random);
    if (!flowed)
        return fail(flowed.error());
    const Array mel = *flowed;
    output.flowSeconds = stageSeconds(flowStart, clock_.monotonicNow());

    // Vocoder: the generated frames only, then trimmed and faded in.
    const MonotonicTime vocoderStart = clock_.monotonicNow();
    const std::int64_t generatedFrames = 2 * keptCount;
    auto melValues = readSynthesisOutput(*mel, kSynthesisMelBins * C::flowMelFrames, "flow mel");
    if (!melValues)
        return fail(melValues.error());
    auto samples = chatterbox_audio::vocode(*models_.vocoder,
                                            {.mel = *melValues,
                                             .melBins = kSynthesisMelBins,
                                             .melFrames = C::flowMelFrames,
                                             .promptFrames = 2 * prompt,
                                             .generatedFrames = generatedFrames,
                                             .harmonicChannels = C::harmonicChannels},
                                            random);
    if (!samples)
        return fail(samples.error());
    output.samples = std::move(*samples);
    output.vocoderSeconds = stageSeconds(vocoderStart, clock_.monotonicNow());
    return output;
}

}  // namespace korvane::speech
