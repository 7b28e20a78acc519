#pragma once

// The one road from the Parakeet bundles to the model hub: ModelHub::loadModels with the default
// download settings, or the replacement a test set with AsrModels::setHubModelRequestForTest().

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ml/model_configuration.h"
#include "speech/models/model_hub.h"

namespace korvane::speech::internal {

HubResult<LoadedModels> sendAsrHubRequest(Repo repo, const std::vector<std::string>& names,
                                          const std::filesystem::path& modelsRoot,
                                          platform::ml::ComputeUnits computeUnits,
                                          std::optional<std::string_view> variant,
                                          const DownloadProgressHandler& progressHandler,
                                          const HubContext& context);

}  // namespace korvane::speech::internal
