#pragma once

// Stand-in catalogue entries and files for the polish-model manager's tests: small models whose
// files a test writes itself. Test code only.

#include <filesystem>
#include <fstream>
#include <string>

#include "dictation/polish_models/polish_model.h"

namespace korvane::testing {

// A catalogue entry of `sizeBytes` bytes; `sha256` empty leaves the digest unpinned.
inline PolishModel standInPolishModel(std::string id, std::string revision,
                                      std::int64_t sizeBytes = 6, std::string sha256 = {}) {
    PolishModel model;
    model.id = std::move(id);
    model.repoId = "owner/" + model.id;
    model.fileName = model.id + "-Q4.gguf";
    model.revision = std::move(revision);
    model.sha256 = std::move(sha256);
    model.sizeBytes = sizeBytes;
    model.name = model.id;
    return model;
}

inline void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace korvane::testing
