#include "speech/package_resources.h"

#include <array>
#include <system_error>

namespace korvane::speech {

std::optional<std::filesystem::path> packageResourceFolder() {
    static const std::optional<std::filesystem::path> folder =
        []() -> std::optional<std::filesystem::path> {
        std::error_code error;
        const std::filesystem::path executable =
            std::filesystem::read_symlink("/proc/self/exe", error);
        if (error)
            return std::nullopt;
        const std::filesystem::path beside = executable.parent_path();
        const std::array candidates{beside / "tamberlune-resources",
                                    beside / ".." / "share" / "korvane" / "tamberlune-resources"};
        for (const auto& candidate : candidates) {
            if (std::filesystem::is_directory(candidate, error))
                return candidate.lexically_normal();
        }
        return std::nullopt;
    }();
    return folder;
}

std::optional<std::filesystem::path> packageResourceFile(std::string_view name) {
    const auto folder = packageResourceFolder();
    if (!folder)
        return std::nullopt;
    std::error_code error;
    const std::filesystem::path file = *folder / std::filesystem::path(name);
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    return file;
}

}  // namespace korvane::speech
