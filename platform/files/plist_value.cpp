#include "platform/files/plist_value.h"

namespace korvane::platform {

std::string_view plistKindName(PlistKind kind) {
    switch (kind) {
        case PlistKind::Flag:
            return "flag";
        case PlistKind::Integer:
            return "integer";
        case PlistKind::Number:
            return "number";
        case PlistKind::Text:
            return "text";
        case PlistKind::Data:
            return "data";
        case PlistKind::Date:
            return "date";
        case PlistKind::Array:
            return "array";
        case PlistKind::Dictionary:
            return "dictionary";
    }
    return "unknown";
}

bool PlistValue::operator==(const PlistValue& other) const {
    return storage == other.storage;
}

}  // namespace korvane::platform
