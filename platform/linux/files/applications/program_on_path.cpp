#include "platform/linux/files/applications/program_on_path.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace korvane::platform {

namespace fs = std::filesystem;

namespace {

bool isExecutableFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<fs::path> programOnPath(std::string_view program,
                                      std::optional<std::string_view> path) {
    if (program.empty())
        return std::nullopt;
    if (program.find('/') != std::string_view::npos) {
        const fs::path file(program);
        return isExecutableFile(file) ? std::optional(file) : std::nullopt;
    }
    const char* variable = std::getenv("PATH");
    std::string_view folders = path ? *path : std::string_view(variable ? variable : "");
    while (!folders.empty()) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        if (folder.empty() || folder.front() != '/')
            continue;
        const fs::path file = fs::path(folder) / program;
        if (isExecutableFile(file))
            return file;
    }
    return std::nullopt;
}

}  // namespace korvane::platform
