#include "tools/displays/controlling_displays_service.h"

#include <algorithm>
#include <cmath>

namespace korvane {

ControllingDisplaysService::ControllingDisplaysService(platform::DisplayOutputs& outputs,
                                                       platform::Backlights* backlights)
    : outputs_(outputs), backlights_(backlights) {}

void ControllingDisplaysService::start() {
    if (started_)
        return;
    started_ = true;
    refresh();
    changes_ = outputs_.onChange([this] { refresh(); });
}

void ControllingDisplaysService::refresh() {
    readings_ = outputs_.outputs();
    backlight_.reset();
    if (backlights_) {
        const auto panels = backlights_->backlights();
        if (!panels.empty())
            backlight_ = panels.front();
    }
    for (auto it = dimmed_.begin(); it != dimmed_.end();) {
        const bool present =
            std::any_of(readings_.begin(), readings_.end(),
                        [&](const auto& output) { return output.id == it->first; });
        if (present) {
            // Laid again over the display's frame now, which may have moved or changed size.
            outputs_.setShade(it->first, shadeOpacity(it->second));
            ++it;
        } else {
            outputs_.setShade(it->first, std::nullopt);
            it = dimmed_.erase(it);
        }
    }
    publish();
}

std::optional<DisplayBrightnessControl> ControllingDisplaysService::controlOf(
    const platform::DisplayOutput& output) const {
    if (output.isBuiltIn && backlight_)
        return DisplayBrightnessControl::native;
    if (output.mirrors)
        return std::nullopt;
    return DisplayBrightnessControl::dimming;
}

void ControllingDisplaysService::setBrightness(double brightness, std::uint32_t displayID) {
    const auto reading = std::find_if(readings_.begin(), readings_.end(),
                                      [&](const auto& output) { return output.id == displayID; });
    if (reading == readings_.end() || !controlOf(*reading))
        return;
    const double level = std::isnan(brightness) ? 0.0 : std::clamp(brightness, 0.0, 1.0);
    if (controlOf(*reading) == DisplayBrightnessControl::native) {
        const std::string name = backlight_->name;
        backlights_->setLevel(
            name, level, [this, alive = std::weak_ptr<bool>(alive_), name, level](bool set) {
                if (!set || !alive.lock() || !backlight_ || backlight_->name != name)
                    return;
                backlight_->level = level;
                publish();
            });
        return;
    }
    if (level < 1) {
        dimmed_[displayID] = level;
    } else {
        dimmed_.erase(displayID);
    }
    outputs_.setShade(displayID, shadeOpacity(level));
    publish();
}

void ControllingDisplaysService::restoreAll() {
    for (const auto& [id, level] : dimmed_)
        outputs_.setShade(id, std::nullopt);
    dimmed_.clear();
    publish();
}

void ControllingDisplaysService::sleepDisplays() {
    outputs_.sleepDisplays();
}

void ControllingDisplaysService::publish() {
    std::vector<DisplayEntry> entries;
    for (const platform::DisplayOutput& output : readings_) {
        DisplayEntry entry;
        entry.id = output.id;
        entry.uuid = output.uuid;
        entry.name = output.name;
        entry.kind = output.isBuiltIn ? DisplayKind::builtIn : DisplayKind::external;
        entry.isMain = output.isPrimary;
        entry.frame = {static_cast<double>(output.x), static_cast<double>(output.y),
                       static_cast<double>(output.width), static_cast<double>(output.height)};
        entry.mirrors = output.mirrors;
        entry.control = controlOf(output);
        if (entry.control == DisplayBrightnessControl::native) {
            entry.brightness = backlight_->level;
        } else if (entry.control) {
            const auto dim = dimmed_.find(output.id);
            entry.brightness = dim == dimmed_.end() ? 1.0 : dim->second;
        }
        entries.push_back(std::move(entry));
    }
    const std::vector<DisplayEntry> all = entries;
    std::stable_sort(entries.begin(), entries.end(),
                     [&all](const DisplayEntry& a, const DisplayEntry& b) {
                         return DisplayEntry::sortsBefore(a, b, all);
                     });
    displays.set(std::move(entries));
}

}  // namespace korvane
