#include "platform/linux/display/internal/root_picture_state.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace korvane::platform {

namespace {

using nlohmann::json;

bool isUnitReal(const json& value) {
    return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0 &&
           value.get<double>() <= 1;
}

}  // namespace

std::string encodedRootPictureState(const RootPictureState& state) {
    json monitors = json::object();
    for (const auto& [name, monitor] : state.monitors) {
        json entry{{"url", monitor.url}};
        if (monitor.options.scaling)
            entry["scaling"] = *monitor.options.scaling;
        if (monitor.options.allowsClipping)
            entry["clipping"] = *monitor.options.allowsClipping;
        if (const auto& fill = monitor.options.fillColor)
            entry["fill"] = json::array({fill->red, fill->green, fill->blue, fill->alpha});
        monitors[name] = std::move(entry);
    }
    return json{{"pixmap", state.pixmap}, {"monitors", std::move(monitors)}}.dump();
}

std::optional<RootPictureState> decodedRootPictureState(std::string_view text) {
    if (text.size() > kMaxRootPictureStateBytes)
        return std::nullopt;
    const json value = json::parse(text, nullptr, false);
    if (!value.is_object() || !value.contains("pixmap") || !value["pixmap"].is_number_unsigned() ||
        !value.contains("monitors") || !value["monitors"].is_object())
        return std::nullopt;
    RootPictureState state;
    state.pixmap = value["pixmap"].get<std::uint64_t>();
    for (const auto& [name, entry] : value["monitors"].items()) {
        if (!entry.is_object() || !entry.contains("url") || !entry["url"].is_string())
            return std::nullopt;
        RootPictureState::Monitor monitor;
        monitor.url = entry["url"].get<std::string>();
        if (entry.contains("scaling")) {
            if (!entry["scaling"].is_number_integer())
                return std::nullopt;
            monitor.options.scaling = entry["scaling"].get<int>();
        }
        if (entry.contains("clipping")) {
            if (!entry["clipping"].is_boolean())
                return std::nullopt;
            monitor.options.allowsClipping = entry["clipping"].get<bool>();
        }
        if (entry.contains("fill")) {
            const json& fill = entry["fill"];
            if (!fill.is_array() || fill.size() != 4 ||
                !std::all_of(fill.begin(), fill.end(), isUnitReal))
                return std::nullopt;
            monitor.options.fillColor =
                DesktopPictureColor{fill[0].get<double>(), fill[1].get<double>(),
                                    fill[2].get<double>(), fill[3].get<double>()};
        }
        state.monitors.emplace(name, std::move(monitor));
    }
    return state;
}

}  // namespace korvane::platform
