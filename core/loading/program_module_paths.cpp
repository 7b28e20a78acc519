#include "core/loading/program_module_paths.h"

namespace korvane {

std::vector<std::filesystem::path> programModulePaths(std::string_view file,
                                                      std::string_view builtFolder) {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        paths.push_back(program.parent_path() / file);
    const std::filesystem::path built = std::filesystem::path(builtFolder) / file;
    if (paths.empty() || paths.front() != built)
        paths.push_back(built);
    return paths;
}

}  // namespace korvane
