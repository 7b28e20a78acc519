#include "speech/tts/chatterbox/nano/chatterbox_nano_manager.h"

#include "speech/app_logger.h"
#include "speech/tts/chatterbox/nano/chatterbox_nano_synthesizer.h"
#include "speech/tts/chatterbox/internal/chatterbox_timing_line.h"
#include "speech/tts/chatterbox_error.h"

namespace korvane::speech {

namespace {

const AppLogger& nanoManagerLogger() {
    static const AppLogger shared("ChatterboxNanoManager");
    return shared;
}

}  // namespace

ChatterboxNanoManager::ChatterboxNanoManager(ChatterboxNanoOutputCapacity outputCapacity,
                                             std::optional<std::filesystem::path> baseFolder,
                                             HubContext context, ChatterboxGeometry geometry,
                                             const korvane::Clock& clock)
    : outputCapacity_(outputCapacity),
      baseFolder_(std::move(baseFolder)),
      context_(std::move(context)),
      geometry_(geometry),
      clock_(clock) {}

bool ChatterboxNanoManager::isLoaded() const {
    std::lock_guard lock(mutex_);
    return models_.has_value();
}

std::optional<ChatterboxNanoModels> ChatterboxNanoManager::loadedModels() const {
    std::lock_guard lock(mutex_);
    return models_;
}

Result<void> ChatterboxNanoManager::initialize(const DownloadProgressHandler& progressHandler) {
    if (isLoaded())
        return {};
    auto loaded = ChatterboxNanoModels::load(baseFolder_, outputCapacity_, progressHandler,
                                             context_, geometry_);
    if (!loaded)
        return fail(loaded.error());
    {
        std::lock_guard lock(mutex_);
        models_ = std::move(*loaded);
    }
    nanoManagerLogger().info("Chatterbox Nano models ready ({} capacity)",
                             rawValue(outputCapacity_));
    return {};
}

Result<ChatterboxNanoManager::Audio> ChatterboxNanoManager::synthesize(
    std::string_view text, std::int64_t topK, std::uint64_t seed, float temperature, float topP,
    float repetitionPenalty) {
    if (!isLoaded()) {
        if (auto initialized = initialize(); !initialized)
            return fail(initialized.error());
    }
    auto models = loadedModels();
    if (!models)
        return fail(ChatterboxError::processingFailed("models unavailable").toError());
    const ChatterboxNanoSynthesizer synthesizer(std::move(*models), clock_);
    auto output = synthesizer.synthesize(text, topK, seed, temperature, topP, repetitionPenalty);
    if (!output)
        return fail(output.error());
    nanoManagerLogger().info("{}", chatterbox_timing::line(*output));
    return Audio{std::move(output->samples), 24000};
}

}  // namespace korvane::speech
