#include "settings/meetings/assistant_meeting_setup.h"

#include "core/json/json.h"
#include "settings/storage/json_codec.h"

namespace korvane {
namespace {

// The member under `key`, or null for a missing key: both read as the field's default.
const nlohmann::json& member(const nlohmann::json& object, const char* key) {
    static const nlohmann::json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

Unexpected<Error> wrongKind(const char* key) {
    return jsonDecodeError(std::string("meeting setup field \"") + key +
                           "\" holds a value of the wrong kind");
}

// Reads a present, non-null member as T into `field`; a value of another kind fails.
template <class T>
Result<void> readInto(const nlohmann::json& object, const char* key, T& field) {
    const auto& value = member(object, key);
    if (value.is_null())
        return {};
    auto read = jsonAs<T>(value);
    if (!read)
        return wrongKind(key);
    field = std::move(*read);
    return {};
}

template <class E, std::size_t N>
Result<void> readCaseInto(const nlohmann::json& object, const char* key,
                          const RawValueTable<E, N>& table, E& field) {
    const auto& value = member(object, key);
    if (value.is_null())
        return {};
    auto read = lenientCaseFromJson(value, table);
    if (!read)
        return wrongKind(key);
    field = *read;
    return {};
}

}  // namespace

nlohmann::json toJson(const AssistantMeetingSetup& setup) {
    nlohmann::json json = {
        {"notesFormat", rawValue(setup.notesFormat)},
        {"output", rawValue(setup.output)},
        {"guests", setup.guests},
        {"guestsFromCalendar", setup.guestsFromCalendar},
        {"guestsArePartial", setup.guestsArePartial},
        {"guestsInvited", setup.guestsInvited},
        {"role", setup.role},
        {"background", setup.background},
    };
    if (setup.detectedFormat)
        json["detectedFormat"] = rawValue(*setup.detectedFormat);
    return json;
}

Result<AssistantMeetingSetup> assistantMeetingSetupFromJson(const nlohmann::json& json) {
    if (!json.is_object())
        return jsonDecodeError("a meeting setup must be a JSON object");
    AssistantMeetingSetup setup;
    const Result<void> reads[] = {
        readCaseInto(json, "notesFormat", kAssistantNotesFormatRawValues, setup.notesFormat),
        readCaseInto(json, "output", kAssistantMeetingOutputRawValues, setup.output),
        readInto(json, "guests", setup.guests),
        readInto(json, "guestsFromCalendar", setup.guestsFromCalendar),
        readInto(json, "guestsArePartial", setup.guestsArePartial),
        readInto(json, "guestsInvited", setup.guestsInvited),
        readInto(json, "role", setup.role),
        readInto(json, "background", setup.background),
    };
    for (const auto& read : reads) {
        if (!read)
            return fail(read.error());
    }
    if (const auto& detected = member(json, "detectedFormat"); !detected.is_null()) {
        auto format = lenientCaseFromJson(detected, kAssistantNotesFormatRawValues);
        if (!format)
            return wrongKind("detectedFormat");
        setup.detectedFormat = *format;
    }
    return setup;
}

nlohmann::json JsonCodec<AssistantMeetingSetup>::encode(const AssistantMeetingSetup& value) {
    return toJson(value);
}

Result<AssistantMeetingSetup> JsonCodec<AssistantMeetingSetup>::decode(const nlohmann::json& json) {
    return assistantMeetingSetupFromJson(json);
}

}  // namespace korvane
