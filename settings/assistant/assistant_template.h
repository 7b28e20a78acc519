#pragma once

// AssistantTemplate: a named, reusable setup for live-answer sessions that the user saves in the
// assistant settings; the settings keep the list as one JSON array and remember the selected
// template by the canonical upper-case text of its id.
//
// JSON form: an object with the keys "id", "name", "scenario", "role", "attendees", "context",
// "defaultLabel", all written always ("id" in upper case). Reading: "id" must be a UUID text in
// either case, "name" a string and "scenario" present (a string; an unknown text reads as
// general); the other four may be missing or null (empty text) but must be strings when present.
// A plain value, safe to copy.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/uuid.h"
#include "settings/assistant/assistant_scenario.h"
#include "settings/storage/json_data.h"

namespace korvane {

struct AssistantTemplate {
    Uuid id;
    std::string name;
    AssistantScenario scenario = AssistantScenario::general;
    std::string role;
    std::string attendees;
    std::string context;
    // The label a new live-answers session gets while this template is selected; may be empty.
    std::string defaultLabel;

    bool operator==(const AssistantTemplate&) const = default;
};

nlohmann::json toJson(const AssistantTemplate& assistantTemplate);
Result<AssistantTemplate> assistantTemplateFromJson(const nlohmann::json& json);

template <>
struct JsonCodec<AssistantTemplate> {
    static nlohmann::json encode(const AssistantTemplate& value);
    static Result<AssistantTemplate> decode(const nlohmann::json& json);
};

}  // namespace korvane
