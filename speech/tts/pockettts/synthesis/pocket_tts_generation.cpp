#include "speech/tts/pockettts/synthesis/pocket_tts_generation.h"

#include "speech/app_logger.h"
#include "speech/tts/pockettts/pocket_tts_error.h"

namespace korvane::speech::PocketTtsSynthesizer {

namespace {

const AppLogger& generationLogger() {
    static const AppLogger logger("com.tamberlune.tts", "PocketTtsSynthesizer");
    return logger;
}

// The parts both placements share once their models are checked: the Mimi state's first values,
// the start-of-sequence embedding and the seeded generator.
Result<GenerationParts> completeParts(GenerationParts parts, PocketTtsLoadedPack pack,
                                      const PocketTtsModelStore& store,
                                      std::optional<std::uint64_t> seed, float temperature) {
    auto mimiState = loadMimiInitialState(pack.languageRoot, pack.mimiKeys->stateShapes);
    if (!mimiState)
        return fail(mimiState.error());
    auto bosEmb = makeBosEmbeddingInput(pack.constants->bosEmbedding);
    if (!bosEmb)
        return fail(bosEmb.error());
    parts.pack = std::move(pack);
    parts.mimiState = std::move(mimiState).value();
    parts.bosEmb = std::move(bosEmb).value();
    parts.rng = SeededRNG(seed.value_or(freshSeed()));
    parts.temperature = temperature;
    parts.language = store.language();
    return parts;
}

}  // namespace

PrefillModels GenerationParts::prefillModels() const {
    return {*pack.condStep, *pack.condLayerKeys, pack.condPrefill.get(),
            pack.condPrefillLayerKeys ? &*pack.condPrefillLayerKeys : nullptr, useCondPrefill};
}

Result<GenerationParts> gatherGenerationParts(const PocketTtsModelStore& store,
                                              std::optional<std::uint64_t> seed,
                                              float temperature) {
    const auto missing = [](const std::string& what) {
        return fail(PocketTtsError::modelNotFound(what).toError());
    };
    // Before any load the first missing part is the constants bundle.
    auto pack = store.loaded();
    if (!pack)
        return missing("PocketTTS constants not loaded");
    if (!pack->constants)
        return missing("PocketTTS constants not loaded");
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
    if (!pack->flowlmLayerKeys)
        return missing("PocketTTS flowlm_step layer keys not discovered");
    if (!pack->mimiKeys)
        return missing("PocketTTS mimi_decoder keys not discovered");
    GenerationParts parts;
    parts.useCondPrefill = pack->condPrefill && pack->condPrefillLayerKeys;
    if (!parts.useCondPrefill)
        pack->condPrefill = pack->condStep;
    return completeParts(std::move(parts), std::move(pack).value(), store, seed, temperature);
}

Result<GenerationParts> gatherStateParts(const PocketTtsModelStore& store,
                                         std::optional<std::uint64_t> seed, float temperature) {
    const auto missing = [](const std::string& what) {
        return fail(PocketTtsError::modelNotFound(what).toError());
    };
    // Before any load the first missing part is the constants bundle.
    auto pack = store.loaded();
    if (!pack)
        return missing("PocketTTS constants not loaded");
    if (!pack->constants)
        return missing("PocketTTS constants not loaded");
    if (!pack->stateModels)
        return missing("PocketTTS state models not loaded");
    if (!pack->mimiDecoder)
        return missing("PocketTTS mimi_decoder model not loaded");
    if (!pack->mimiKeys)
        return missing("PocketTTS mimi_decoder keys not discovered");
    return completeParts(GenerationParts{}, std::move(pack).value(), store, seed, temperature);
}

Result<void> generateChunkFrames(GenerationParts& parts, KVCacheState& cache,
                                 const TextChunk& chunk, const PreparedText& prepared,
                                 const ChunkLabels& labels, FrameChannel& channel) {
    auto position = currentKVPosition(cache);
    if (!position)
        return fail(position.error());
    const int room = std::max(kCacheCapacity - *position, 0);
    const int stepLimit = std::min(room, maxGenerationFrames(chunk.text));
    const PocketTtsLayerKeys& flowKeys = *parts.pack.flowlmLayerKeys;
    auto sequence = flowKeys.vCacheKeys ? makeSequenceInput(parts.pack.constants->bosEmbedding)
                                        : makeNaNSequenceInput();
    if (!sequence)
        return fail(sequence.error());
    const int tail = prepared.extraFrames + PocketTtsConstants::framesAfterEos;
    std::optional<int> eosStep;
    bool complete = false;
    for (int step = 0; step < stepLimit; ++step) {
        if (channel.cancellation().cancelled())
            return {};
        auto flow = runFlowLMStep(*sequence, parts.bosEmb, cache, *parts.pack.flowlmStep, flowKeys);
        if (!flow)
            return fail(flow.error());
        if (flow->eosLogit > PocketTtsConstants::eosThreshold && !eosStep) {
            eosStep = step;
            generationLogger().info("{} {} EOS at step {}", labels.logName, labels.logNumber, step);
        }
        if (eosStep && step >= *eosStep + tail) {
            complete = true;
            break;
        }
        auto latent = runFlowDecoder(flow->transformerOut, *parts.pack.flowDecoder,
                                     parts.temperature, parts.rng);
        if (!latent)
            return fail(latent.error());
        auto samples =
            decodeMimiStep(*latent, parts.mimiState, *parts.pack.mimiDecoder,
                           parts.pack.mimiKeys->audioOutput, parts.pack.mimiKeys->stateMapping);
        if (!samples)
            return fail(samples.error());
        channel.yield({std::move(samples).value(), step, labels.chunkIndex, labels.chunkCount,
                       labels.utteranceIndex});
        sequence = makeSequenceInput(*latent);
        if (!sequence)
            return fail(sequence.error());
    }
    if (channel.cancellation().cancelled())
        return {};
    const bool cacheBound = stepLimit == room;
    if (cacheBound && !complete && (!eosStep || room < *eosStep + tail)) {
        return fail(PocketTtsError::processingFailed(
                        "PocketTTS generation exhausted the KV cache before completing the text: "
                        "conditioning ended at position " +
                        std::to_string(*position) + ", capacity 512")
                        .toError());
    }
    return {};
}

}  // namespace korvane::speech::PocketTtsSynthesizer
