#include "platform/linux/display/internal/gamma_ramps.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace korvane::platform {

namespace {

using nlohmann::json;

std::optional<std::vector<unsigned short>> channelOf(const json& value) {
    if (!value.is_array() || value.empty() || value.size() > kMostGammaRampEntries)
        return std::nullopt;
    std::vector<unsigned short> channel;
    channel.reserve(value.size());
    for (const json& entry : value) {
        if (!entry.is_number_unsigned() || entry.get<std::uint64_t>() > 65535)
            return std::nullopt;
        channel.push_back(static_cast<unsigned short>(entry.get<std::uint64_t>()));
    }
    return channel;
}

}  // namespace

GammaRamp scaledGammaRamp(const GammaRamp& own, const GammaFactors& factors) {
    const std::size_t size = own.size();
    const auto channel = [size](const std::vector<unsigned short>& ramp, double factor) {
        const double keep = std::isfinite(factor) ? std::clamp(factor, 0.0, 1.0) : 1.0;
        const bool unset = ramp.empty() || ramp.back() == 0;
        std::vector<unsigned short> scaled(size);
        for (std::size_t i = 0; i < size; ++i) {
            const double straight =
                size > 1 ? 65535.0 * static_cast<double>(i) / static_cast<double>(size - 1)
                         : 65535.0;
            const double value = unset || i >= ramp.size() ? straight : ramp[i];
            scaled[i] = static_cast<unsigned short>(std::lround(value * keep));
        }
        return scaled;
    };
    return {channel(own.red, factors[0]), channel(own.green, factors[1]),
            channel(own.blue, factors[2])};
}

std::string encodedGammaRamps(const SavedGammaRamps& ramps) {
    json crtcs = json::array();
    for (const auto& [crtc, ramp] : ramps)
        crtcs.push_back(
            json{{"crtc", crtc}, {"red", ramp.red}, {"green", ramp.green}, {"blue", ramp.blue}});
    return json{{"crtcs", std::move(crtcs)}}.dump();
}

std::optional<SavedGammaRamps> decodedGammaRamps(std::string_view text) {
    if (text.size() > kMaxGammaRampsBytes)
        return std::nullopt;
    const json value = json::parse(text, nullptr, false);
    if (!value.is_object() || !value.contains("crtcs") || !value["crtcs"].is_array())
        return std::nullopt;
    SavedGammaRamps ramps;
    for (const json& entry : value["crtcs"]) {
        if (!entry.is_object() || !entry.contains("crtc") || !entry["crtc"].is_number_unsigned() ||
            !entry.contains("red") || !entry.contains("green") || !entry.contains("blue"))
            return std::nullopt;
        auto red = channelOf(entry["red"]);
        auto green = channelOf(entry["green"]);
        auto blue = channelOf(entry["blue"]);
        if (!red || !green || !blue || red->size() != green->size() || red->size() != blue->size())
            return std::nullopt;
        ramps[entry["crtc"].get<unsigned long>()] =
            GammaRamp{std::move(*red), std::move(*green), std::move(*blue)};
    }
    return ramps;
}

}  // namespace korvane::platform
