#include "tools/color_picker/defaults_color_history_store.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/json/json.h"
#include "core/logger.h"
#include "core/time/reference_date.h"
#include "platform/files/defaults_store.h"

namespace korvane {
namespace {

// Far beyond any colour a screen shows; a larger stored component is damage.
constexpr double kLargestComponent = 16;

const Logger& storeLog() {
    static const Logger log("app.korvane", "ColorPicker");
    return log;
}

bool saneComponent(double c) {
    return std::isfinite(c) && std::fabs(c) <= kLargestComponent;
}

// One stored entry; none when a key is missing or of the wrong kind.
std::optional<PickedColor> entryFrom(const nlohmann::json& entry) {
    if (!entry.is_object())
        return std::nullopt;
    const auto id = entry.find("id");
    const auto color = entry.find("color");
    const auto date = entry.find("date");
    const auto pinned = entry.find("isPinned");
    if (id == entry.end() || !id->is_string() || color == entry.end() || !color->is_object() ||
        date == entry.end() || !date->is_number() || pinned == entry.end() || !pinned->is_boolean())
        return std::nullopt;
    const std::optional<Uuid> uuid = Uuid::parse(id->get<std::string>());
    if (!uuid)
        return std::nullopt;
    PickedColor picked{.id = *uuid,
                       .date = wallTimeFromReferenceSeconds(date->get<double>()),
                       .isPinned = pinned->get<bool>()};
    double* components[] = {&picked.color.red, &picked.color.green, &picked.color.blue};
    const char* names[] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i) {
        const auto c = color->find(names[i]);
        if (c == color->end() || !c->is_number())
            return std::nullopt;
        *components[i] = c->get<double>();
    }
    return picked;
}

}  // namespace

DefaultsColorHistoryStore::DefaultsColorHistoryStore(platform::DefaultsDomain& defaults)
    : defaults_(defaults) {}

std::vector<PickedColor> DefaultsColorHistoryStore::load() {
    const auto data = defaults_.dataFor(kKey);
    if (!data)
        return {};
    std::optional<std::vector<PickedColor>> colors =
        decode(std::string(data->begin(), data->end()));
    if (!colors) {
        storeLog().warning("The stored color history does not decode; it reads as empty");
        return {};
    }
    return *colors;
}

void DefaultsColorHistoryStore::save(const std::vector<PickedColor>& colors) {
    if (colors.empty()) {
        defaults_.remove(kKey);
        return;
    }
    const std::optional<std::string> json = encode(colors);
    if (!json) {
        storeLog().error("The color history holds a color that cannot be stored; kept as it was");
        return;
    }
    defaults_.set(kKey, platform::PlistData(json->begin(), json->end()));
}

std::optional<std::string> DefaultsColorHistoryStore::encode(
    const std::vector<PickedColor>& colors) {
    nlohmann::json list = nlohmann::json::array();
    for (const PickedColor& entry : colors) {
        const ColorValue& c = entry.color;
        if (!std::isfinite(c.red) || !std::isfinite(c.green) || !std::isfinite(c.blue))
            return std::nullopt;
        list.push_back({
            {"id", entry.id.toString()},
            {"color", {{"red", c.red}, {"green", c.green}, {"blue", c.blue}}},
            {"date", secondsSinceReferenceDate(entry.date)},
            {"isPinned", entry.isPinned},
        });
    }
    return list.dump();
}

std::optional<std::vector<PickedColor>> DefaultsColorHistoryStore::decode(const std::string& json) {
    const auto parsed = parseJson(json);
    if (!parsed || !parsed->is_array())
        return std::nullopt;
    const nlohmann::json& decoded = *parsed;
    std::vector<PickedColor> colors;
    for (const nlohmann::json& entry : decoded) {
        std::optional<PickedColor> picked = entryFrom(entry);
        if (!picked)
            return std::nullopt;
        const ColorValue& c = picked->color;
        if (!saneComponent(c.red) || !saneComponent(c.green) || !saneComponent(c.blue)) {
            storeLog().warning("A stored color has a component out of range; it is left out");
            continue;
        }
        colors.push_back(*picked);
    }
    return colors;
}

}  // namespace korvane
