#include "speech/asr/single_shot/single_shot_bundle_download.h"

#include "speech/app_logger.h"
#include "speech/hub/hub_http.h"
#include "speech/models/model_cache.h"
#include "speech/models/repo.h"
#include "speech/models/repo_download.h"

namespace korvane::speech {

namespace fs = std::filesystem;

Result<fs::path> downloadSingleShotBundle(const AppLogger& logger, const SingleShotBundle& bundle,
                                          const fs::path& modelsRoot, bool force,
                                          const DownloadProgressHandler& progressHandler,
                                          const HubContext& context) {
    if (force) {
        std::error_code ignored;
        fs::remove_all(bundle.folder, ignored);
    } else if (ModelHub::incompleteModels(bundle.requiredFiles, bundle.folder).empty()) {
        logger.info("{} models already present at: {}", bundle.engineName,
                    privateValue(bundle.folder.string()));
        return bundle.folder;
    }
    logger.info("Downloading {} models from HuggingFace...", bundle.engineName);
    auto done = ModelHub::downloadRepo(bundle.repo, modelsRoot, bundle.variant, {},
                                       DownloadConfig::defaults(), progressHandler, context);
    if (!done)
        return fail(done.error().toError());
    logger.info("Successfully downloaded {} models", bundle.engineName);
    return bundle.folder;
}

}  // namespace korvane::speech
