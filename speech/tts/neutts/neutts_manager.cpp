#include "speech/tts/neutts/neutts_manager.h"

#include <fmt/core.h>

#include "speech/app_logger.h"
#include "speech/tts/neutts/neutts_synthesizer.h"

namespace korvane::speech {

namespace {

const AppLogger& neuTtsManagerLogger() {
    static const AppLogger shared("NeuTtsManager");
    return shared;
}

std::int64_t neuTtsWholeMilliseconds(double seconds) {
    return static_cast<std::int64_t>(seconds * 1000);
}

}  // namespace

NeuTtsManager::NeuTtsManager(std::optional<std::filesystem::path> directory, HubContext context,
                             const korvane::Clock& clock)
    : directory_(std::move(directory)), context_(std::move(context)), clock_(clock) {}

Result<void> NeuTtsManager::initialize(const DownloadProgressHandler& progressHandler) {
    std::lock_guard lock(load_);
    if (models_)
        return {};
    auto loaded = NeuTtsModels::downloadAndLoad(directory_, progressHandler, context_);
    if (!loaded)
        return fail(loaded.error());
    models_ = std::move(*loaded);
    neuTtsManagerLogger().info("NeuTTS-2E models ready");
    return {};
}

bool NeuTtsManager::isInitialized() const {
    std::lock_guard lock(load_);
    return models_.has_value();
}

std::string NeuTtsManager::timingLine(std::size_t samples, std::int64_t codes,
                                      double prefillSeconds, double decodeSeconds,
                                      std::int64_t generatedTokens, double codecSeconds) {
    const double perToken =
        decodeSeconds * 1000 / static_cast<double>(std::max<std::int64_t>(1, generatedTokens));
    return fmt::format(
        "Synthesized {:.2f}s ({} codes): prefill {}ms, decode {:.1f}ms/token, "
        "codec {}ms",
        static_cast<double>(samples) / NeuTtsConstants::sampleRate, codes,
        neuTtsWholeMilliseconds(prefillSeconds), perToken, neuTtsWholeMilliseconds(codecSeconds));
}

Result<NeuTtsManager::Audio> NeuTtsManager::synthesize(std::string_view text,
                                                       std::string_view speaker,
                                                       std::string_view emotion, float temperature,
                                                       int topK, std::uint64_t seed) {
    if (auto ready = initialize(); !ready)
        return fail(ready.error());
    NeuTtsModels models;
    {
        std::lock_guard lock(load_);
        models = *models_;
    }
    const NeuTtsSynthesizer synthesizer(std::move(models), clock_);
    auto output = synthesizer.synthesize(text, speaker, emotion, temperature, topK, seed,
                                         context_.cancellation);
    if (!output)
        return fail(output.error());
    neuTtsManagerLogger().info(
        "{}", timingLine(output->samples.size(), output->codeCount, output->prefillSeconds,
                         output->decodeSeconds, output->generatedTokens, output->codecSeconds));
    return Audio{std::move(output->samples), NeuTtsConstants::sampleRate};
}

}  // namespace korvane::speech
