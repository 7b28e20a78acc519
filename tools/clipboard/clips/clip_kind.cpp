#include "tools/clipboard/clips/clip_kind.h"

#include "core/localized.h"

namespace korvane {

std::string clipKindTitle(ClipKind kind, int count) {
    switch (kind) {
        case ClipKind::text:
            return localized("ClipKind", "Text");
        case ClipKind::link:
            return localized("ClipKind", "Link");
        case ClipKind::image:
            return localized("ClipKind", "Image");
        case ClipKind::files:
            return count < 2 ? localized("ClipKind", "File") : localized("ClipKind", "Files");
        case ClipKind::color:
            return localized("ClipKind", "Color");
    }
    return {};
}

}  // namespace korvane
