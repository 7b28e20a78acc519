#pragma once

// Puts every file of a folder on disk into a loopback hub's repository under a path prefix, the
// way a model repository publishes a compiled model. Test code only.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "speech/hub/testing/hub_repository_server.h"

namespace korvane::speech::testing {

inline void publishFolder(HubRepositoryServer& hub, const std::string& repository,
                          const std::string& prefix, const std::filesystem::path& folder,
                          const std::string& revision = "main") {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string relative = entry.path().lexically_relative(folder).generic_string();
        hub.put(repository, prefix.empty() ? relative : prefix + "/" + relative,
                std::string{std::istreambuf_iterator<char>(in), {}}, revision);
    }
}

}  // namespace korvane::speech::testing
