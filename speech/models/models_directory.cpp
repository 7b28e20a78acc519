#include "speech/models/models_directory.h"

#include <system_error>

namespace korvane::speech {

std::filesystem::path defaultModelsDirectory(const std::filesystem::path& applicationSupport,
                                             std::optional<Repo> repo) {
    auto directory = applicationSupport / "Tamberlune" / "Models";
    if (repo)
        directory /= std::filesystem::path(folderName(*repo));
    return directory;
}

std::filesystem::path defaultModelsRootDirectory(const std::filesystem::path& applicationSupport) {
    if (!applicationSupport.empty())
        return defaultModelsDirectory(applicationSupport);
    std::error_code error;
    auto temporary = std::filesystem::temp_directory_path(error);
    if (error)
        temporary = "/tmp";
    return defaultModelsDirectory(temporary);
}

}  // namespace korvane::speech
