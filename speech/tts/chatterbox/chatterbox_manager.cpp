#include "speech/tts/chatterbox/chatterbox_manager.h"

#include "speech/app_logger.h"
#include "speech/tts/chatterbox/chatterbox_synthesizer.h"
#include "speech/tts/chatterbox/internal/chatterbox_timing_line.h"
#include "speech/tts/chatterbox_error.h"

namespace korvane::speech {

namespace {

const AppLogger& managerLogger() {
    static const AppLogger shared("ChatterboxManager");
    return shared;
}

}  // namespace

ChatterboxManager::ChatterboxManager(std::optional<std::filesystem::path> baseFolder,
                                     HubContext context, ChatterboxGeometry geometry,
                                     const korvane::Clock& clock)
    : baseFolder_(std::move(baseFolder)),
      context_(std::move(context)),
      geometry_(geometry),
      clock_(clock) {}

bool ChatterboxManager::isLoaded() const {
    std::lock_guard lock(mutex_);
    return models_.has_value();
}

std::optional<ChatterboxModels> ChatterboxManager::loadedModels() const {
    std::lock_guard lock(mutex_);
    return models_;
}

Result<void> ChatterboxManager::initialize(const DownloadProgressHandler& progressHandler) {
    if (isLoaded())
        return {};
    auto loaded = ChatterboxModels::load(baseFolder_, progressHandler, context_, geometry_);
    if (!loaded)
        return fail(loaded.error());
    {
        std::lock_guard lock(mutex_);
        models_ = std::move(*loaded);
    }
    managerLogger().info("Chatterbox Multilingual models ready");
    return {};
}

Result<ChatterboxManager::Audio> ChatterboxManager::synthesize(
    std::string_view text, std::string_view language, std::uint64_t seed, float cfgWeight,
    float temperature, float repetitionPenalty, float minP, float topP) {
    if (!isLoaded()) {
        if (auto initialized = initialize(); !initialized)
            return fail(initialized.error());
    }
    auto models = loadedModels();
    if (!models)
        return fail(ChatterboxError::processingFailed("models unavailable").toError());
    const ChatterboxSynthesizer synthesizer(std::move(*models), clock_);
    auto output = synthesizer.synthesize(text, language, seed, cfgWeight, temperature,
                                         repetitionPenalty, minP, topP);
    if (!output)
        return fail(output.error());
    managerLogger().info("{}", chatterbox_timing::line(*output));
    return Audio{std::move(output->samples), 24000};
}

}  // namespace korvane::speech
