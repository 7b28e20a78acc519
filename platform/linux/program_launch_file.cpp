#include "platform/linux/program_launch_file.h"

#include <system_error>

namespace korvane::platform {

namespace fs = std::filesystem;

fs::path programLaunchFile(const fs::path& executable) {
    const fs::path folder = executable.parent_path();
    if (folder.filename() != "libexec")
        return executable;
    const fs::path launcher = folder.parent_path() / executable.filename();
    std::error_code error;
    return fs::is_regular_file(launcher, error) ? launcher : executable;
}

}  // namespace korvane::platform
