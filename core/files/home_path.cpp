#include "core/files/home_path.h"

namespace korvane {

std::string shortenedHomePath(const std::string& path, const std::string& home) {
    std::string base = home;
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    if (base.empty() || base == "/")
        return path;
    if (path == base || path.starts_with(base + "/"))
        return "~" + path.substr(base.size());
    return path;
}

}  // namespace korvane
