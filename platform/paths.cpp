#include "platform/paths.h"

namespace korvane::platform {

std::string_view userDirectoryDefaultName(UserDirectory directory) {
    switch (directory) {
        case UserDirectory::Desktop:
            return "Desktop";
        case UserDirectory::Downloads:
            return "Downloads";
        case UserDirectory::Pictures:
            return "Pictures";
        case UserDirectory::Documents:
            return "Documents";
        case UserDirectory::Music:
            return "Music";
        case UserDirectory::Videos:
            return "Videos";
    }
    return "Desktop";
}

}  // namespace korvane::platform
