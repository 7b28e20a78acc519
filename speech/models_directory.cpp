#include "speech/models_directory.h"

namespace korvane::speech {

std::filesystem::path defaultModelsDirectory(const std::filesystem::path& applicationSupport,
                                             std::optional<Repo> repo) {
    auto directory = applicationSupport / "Tamberlune" / "Models";
    if (repo)
        directory /= std::filesystem::path(folderName(*repo));
    return directory;
}

}  // namespace korvane::speech
