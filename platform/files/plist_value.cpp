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

// Moving a value never throws, so that arrays of values grow by moving them.
static_assert(std::is_nothrow_move_constructible_v<PlistValue::Storage>);
static_assert(std::is_nothrow_move_assignable_v<PlistValue::Storage>);

PlistValue::PlistValue() : storage(false) {}
PlistValue::PlistValue(bool flag) : storage(flag) {}
PlistValue::PlistValue(std::in_place_index_t<1>, std::int64_t integer)
    : storage(std::in_place_index<1>, integer) {}
PlistValue::PlistValue(std::in_place_index_t<2>, double number)
    : storage(std::in_place_index<2>, number) {}
PlistValue::PlistValue(std::string text) : storage(std::move(text)) {}
PlistValue::PlistValue(std::string_view text) : storage(std::string(text)) {}
PlistValue::PlistValue(const char* text) : storage(std::string(text)) {}
PlistValue::PlistValue(PlistData data) : storage(std::move(data)) {}
PlistValue::PlistValue(PlistDate date) : storage(date) {}
PlistValue::PlistValue(PlistArray array) : storage(std::move(array)) {}
PlistValue::PlistValue(PlistDictionary dictionary) : storage(std::move(dictionary)) {}

PlistValue::PlistValue(const PlistValue& other) = default;
PlistValue::PlistValue(PlistValue&& other) noexcept = default;
PlistValue& PlistValue::operator=(const PlistValue& other) = default;
PlistValue& PlistValue::operator=(PlistValue&& other) noexcept = default;
PlistValue::~PlistValue() = default;

bool PlistValue::operator==(const PlistValue& other) const {
    return storage == other.storage;
}

}  // namespace korvane::platform
