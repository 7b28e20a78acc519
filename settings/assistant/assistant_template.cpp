#include "settings/assistant/assistant_template.h"

#include <array>
#include <utility>

#include "core/json/json.h"
#include "settings/storage/json_codec.h"

namespace korvane {

nlohmann::json toJson(const AssistantTemplate& value) {
    return {
        {"id", value.id.toString()},
        {"name", value.name},
        {"scenario", rawValue(value.scenario)},
        {"role", value.role},
        {"attendees", value.attendees},
        {"context", value.context},
        {"defaultLabel", value.defaultLabel},
    };
}

Result<AssistantTemplate> assistantTemplateFromJson(const nlohmann::json& json) {
    if (!json.is_object())
        return jsonDecodeError("a template must be a JSON object");
    AssistantTemplate value;

    const auto id = jsonGet<Uuid>(json, "id");
    if (!id)
        return jsonDecodeError("a template needs an id");
    value.id = *id;

    const auto name = jsonGet<std::string>(json, "name");
    if (!name)
        return jsonDecodeError("a template needs a name");
    value.name = *name;

    const auto scenario = jsonGet<std::string>(json, "scenario");
    if (!scenario)
        return jsonDecodeError("a template needs a scenario");
    value.scenario = assistantScenarioLenient(*scenario);

    const std::array<std::pair<const char*, std::string*>, 4> optionalTexts{{
        {"role", &value.role},
        {"attendees", &value.attendees},
        {"context", &value.context},
        {"defaultLabel", &value.defaultLabel},
    }};
    for (const auto& [key, field] : optionalTexts) {
        const auto found = json.find(key);
        if (found == json.end() || found->is_null())
            continue;
        if (!found->is_string()) {
            return jsonDecodeError(std::string("template field \"") + key + "\" must be a string");
        }
        *field = found->get<std::string>();
    }
    return value;
}

nlohmann::json JsonCodec<AssistantTemplate>::encode(const AssistantTemplate& value) {
    return toJson(value);
}

Result<AssistantTemplate> JsonCodec<AssistantTemplate>::decode(const nlohmann::json& json) {
    return assistantTemplateFromJson(json);
}

}  // namespace korvane
