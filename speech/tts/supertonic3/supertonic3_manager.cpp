#include "speech/tts/supertonic3/supertonic3_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "core/files/atomic_file.h"
#include "core/json/json.h"
#include "speech/tts/supertonic3/supertonic3_constants.h"
#include "speech/tts/supertonic3/supertonic3_error.h"
#include "speech/tts/supertonic3/supertonic3_model_store.h"
#include "speech/tts/supertonic3/supertonic3_synthesizer.h"
#include "speech/tts/supertonic3/supertonic3_unicode_processor.h"
#include "speech/tts/supertonic3/supertonic3_voice.h"

namespace korvane::speech {

namespace fs = std::filesystem;
using platform::ml::ComputeUnits;

namespace {

// The published table has one entry per scalar up to the last one the models know.
constexpr std::size_t kSupertonic3IndexerMaximumBytes = 64u << 20;

Result<std::vector<std::int64_t>> readSupertonic3Indexer(const fs::path& file) {
    const auto failed = [](const Error& error) {
        return Supertonic3Error::unicodeIndexerLoadFailed(error.message).toError();
    };
    auto bytes = readFile(file, kSupertonic3IndexerMaximumBytes);
    if (!bytes)
        return fail(failed(bytes.error()));
    auto json = parseJson(*bytes);
    if (!json)
        return fail(failed(json.error()));
    auto indexer = jsonAs<std::vector<std::int64_t>>(*json);
    if (!indexer)
        return fail(failed(Error{"invalid-json", "not a JSON array of integers"}));
    return std::move(*indexer);
}

}  // namespace

Supertonic3Manager::Supertonic3Manager(std::optional<fs::path> directory, ComputeUnits computeUnits,
                                       Supertonic3VectorEstimator vectorEstimator,
                                       HubContext context, Supertonic3RandomBits randomBits)
    : directory_(std::move(directory)),
      computeUnits_(computeUnits),
      vectorEstimatorOption_(vectorEstimator),
      context_(std::move(context)),
      randomBits_(randomBits ? std::move(randomBits) : Supertonic3Noise::systemBits()) {}

Supertonic3Manager::~Supertonic3Manager() = default;

Result<std::unique_ptr<Supertonic3Manager>> Supertonic3Manager::create(
    std::optional<fs::path> directory, ComputeUnits computeUnits,
    Supertonic3VectorEstimator vectorEstimator, HubContext context,
    Supertonic3RandomBits randomBits) {
    auto manager =
        std::make_unique<Supertonic3Manager>(std::move(directory), computeUnits, vectorEstimator,
                                             std::move(context), std::move(randomBits));
    if (auto initialized = manager->initialize(); !initialized)
        return fail(initialized.error());
    return manager;
}

bool Supertonic3Manager::isInitialized() const {
    std::lock_guard executor(executor_);
    return synthesizer_ != nullptr;
}

Result<void> Supertonic3Manager::initialize() {
    std::lock_guard executor(executor_);
    if (synthesizer_)
        return {};
    auto store = std::make_shared<Supertonic3ModelStore>(directory_, computeUnits_,
                                                         vectorEstimatorOption_, context_);
    if (auto loaded = store->loadIfNeeded(); !loaded)
        return fail(loaded.error());
    auto indexerFile = store->unicodeIndexerURL();
    if (!indexerFile)
        return fail(indexerFile.error());
    auto indexer = readSupertonic3Indexer(*indexerFile);
    if (!indexer)
        return fail(indexer.error());
    store_ = store;
    synthesizer_ = std::make_shared<Supertonic3Synthesizer>(
        store_, Supertonic3UnicodeProcessor(std::move(*indexer)), randomBits_);
    logger_.info("Supertonic-3 ready (compute units: {})",
                 platform::ml::computeUnitsName(computeUnits_));
    return {};
}

Result<Supertonic3Manager::Speech> Supertonic3Manager::synthesize(
    std::string_view text, std::string_view language, const Supertonic3VoiceStyle& voiceStyle,
    int steps, float speed, float silenceDuration) {
    std::lock_guard executor(executor_);
    if (!synthesizer_)
        return fail(Supertonic3Error::notInitialized().toError());
    const std::vector<std::string> chunks =
        Supertonic3UnicodeProcessor::chunk(text, Supertonic3Constants::chunkLimit(language));
    if (chunks.empty())
        return fail(Supertonic3Error::emptyText().toError());
    const float rate = static_cast<float>(store_->config().ae.sampleRate);
    const float pause = silenceDuration * rate;
    if (!std::isfinite(pause) || std::fabs(pause) >= static_cast<float>(INT32_MAX)) {
        return fail(
            Supertonic3Error::inferenceFailed(
                "silence", fmt::format("a pause of {} s is no sample count", silenceDuration))
                .toError());
    }
    const auto pauseSamples = static_cast<std::int64_t>(pause);
    Speech speech;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        auto spoken = synthesizer_->synthesize(chunks[i], language, voiceStyle, steps, speed);
        if (!spoken)
            return fail(spoken.error());
        if (i == 0) {
            speech.samples = std::move(spoken->samples);
            speech.duration = spoken->duration;
            continue;
        }
        if (pauseSamples > 0)
            speech.samples.insert(speech.samples.end(), static_cast<std::size_t>(pauseSamples),
                                  0.0f);
        speech.samples.insert(speech.samples.end(), spoken->samples.begin(), spoken->samples.end());
        speech.duration += spoken->duration + silenceDuration;
    }
    if (!std::isfinite(speech.duration)) {
        return fail(Supertonic3Error::inferenceFailed("duration_predictor",
                                                      "the total duration is not finite")
                        .toError());
    }
    return speech;
}

void Supertonic3Manager::unload() {
    std::lock_guard executor(executor_);
    if (store_)
        store_->unload();
    store_.reset();
    synthesizer_.reset();
}

}  // namespace korvane::speech
