#include "tools/displays/turned_off_display.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/json/json.h"

namespace korvane {
namespace {

const char* turnedOffKindName(DisplayKind kind) {
    return kind == DisplayKind::builtIn ? "builtIn" : "external";
}

std::optional<DisplayKind> turnedOffKindNamed(const std::string& name) {
    if (name == "builtIn")
        return DisplayKind::builtIn;
    if (name == "external")
        return DisplayKind::external;
    return std::nullopt;
}

std::optional<TurnedOffDisplay> turnedOffEntryFrom(const nlohmann::json& entry) {
    if (!entry.is_object())
        return std::nullopt;
    const auto id = entry.find("id");
    const auto uuid = entry.find("uuid");
    const auto name = entry.find("name");
    const auto kind = entry.find("kind");
    const auto frame = entry.find("frame");
    if (id == entry.end() || uuid == entry.end() || name == entry.end() || kind == entry.end() ||
        frame == entry.end()) {
        return std::nullopt;
    }
    if (!id->is_number_unsigned() || id->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max() ||
        !uuid->is_string() || !name->is_string() || !kind->is_string()) {
        return std::nullopt;
    }
    const auto knownKind = turnedOffKindNamed(kind->get<std::string>());
    if (!knownKind)
        return std::nullopt;
    auto pair = [](const nlohmann::json& value) {
        return value.is_array() && value.size() == 2 && value[0].is_number() &&
               value[1].is_number();
    };
    if (!frame->is_array() || frame->size() != 2 || !pair((*frame)[0]) || !pair((*frame)[1]))
        return std::nullopt;
    TurnedOffDisplay display;
    display.id = static_cast<std::uint32_t>(id->get<std::uint64_t>());
    display.uuid = uuid->get<std::string>();
    display.name = name->get<std::string>();
    display.kind = *knownKind;
    display.frame = {(*frame)[0][0].get<double>(), (*frame)[0][1].get<double>(),
                     (*frame)[1][0].get<double>(), (*frame)[1][1].get<double>()};
    return display;
}

}  // namespace

platform::PlistData encodeTurnedOffDisplays(const std::vector<TurnedOffDisplay>& displays) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const TurnedOffDisplay& display : displays) {
        nlohmann::ordered_json entry;
        entry["id"] = display.id;
        entry["uuid"] = display.uuid;
        entry["name"] = display.name;
        entry["kind"] = turnedOffKindName(display.kind);
        entry["frame"] = {{display.frame.x, display.frame.y},
                          {display.frame.width, display.frame.height}};
        list.push_back(std::move(entry));
    }
    // Names are the desktop's and may hold any bytes: invalid UTF-8 is replaced, never thrown on.
    const std::string text = list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return platform::PlistData(text.begin(), text.end());
}

std::optional<std::vector<TurnedOffDisplay>> decodeTurnedOffDisplays(
    const platform::PlistData& data) {
    const auto parsed =
        parseJson(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    if (!parsed || !parsed->is_array())
        return std::nullopt;
    const nlohmann::json& list = *parsed;
    std::vector<TurnedOffDisplay> displays;
    for (const nlohmann::json& entry : list) {
        auto display = turnedOffEntryFrom(entry);
        if (!display)
            return std::nullopt;
        displays.push_back(std::move(*display));
    }
    return displays;
}

}  // namespace korvane
