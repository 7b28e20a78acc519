#include "tools/displays/controlling_displays_service.h"

#include <algorithm>
#include <cmath>

#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "platform/display/screens.h"
#include "platform/files/defaults_store.h"
#include "platform/system/system_events.h"

namespace korvane {
namespace {

// How far a brightness read again must move to count as a change.
constexpr double kBrightnessReadTolerance = 0.001;

const Logger& displaysLogger() {
    static const Logger logger("app.korvane", "Displays");
    return logger;
}

// An entry's display is on the desktop again: listed by its id or its identity, and showing a
// picture of its own or another's.
bool isBackOn(const TurnedOffDisplay& entry, const std::vector<platform::DisplayOutput>& fresh) {
    return std::any_of(fresh.begin(), fresh.end(), [&](const platform::DisplayOutput& output) {
        return (output.id == entry.id || output.uuid == entry.uuid) &&
               (output.isInUse || output.mirrors);
    });
}

}  // namespace

ControllingDisplaysService::ControllingDisplaysService(platform::DisplayOutputs& outputs,
                                                       platform::Backlights* backlights,
                                                       DisplayPowerEnvironment power,
                                                       platform::DdcMonitors* ddc,
                                                       platform::NightLight* nightLight)
    : outputs_(outputs),
      backlights_(backlights),
      power_(power),
      ddc_(ddc),
      nightLight_(nightLight) {}

ControllingDisplaysService::~ControllingDisplaysService() = default;

void ControllingDisplaysService::start() {
    if (started_)
        return;
    started_ = true;
    restoreTurnedOffDisplays();
    refresh();
    changes_ = outputs_.onChange([this] { screenParametersChanged(); });
    if (nightLight_)
        nightLightChanges_ = nightLight_->observe([this] { refreshColorAdaptation(); });
    refreshColorAdaptation();
    if (power_.systemEvents && power_.mainQueue) {
        wakes_ = power_.systemEvents->observe(platform::SystemEvent::screensDidWake,
                                              [this] { screensDidWake(); });
    }
}

bool ControllingDisplaysService::isTurnedOff(const platform::DisplayOutput& output) const {
    return std::any_of(turnedOff_.begin(), turnedOff_.end(), [&](const TurnedOffDisplay& entry) {
        return entry.id == output.id || entry.uuid == output.uuid;
    });
}

void ControllingDisplaysService::refresh() {
    const std::vector<platform::DisplayOutput> fresh = outputs_.outputs();
    const auto back = std::remove_if(turnedOff_.begin(), turnedOff_.end(),
                                     [&](const auto& entry) { return isBackOn(entry, fresh); });
    if (back != turnedOff_.end()) {
        turnedOff_.erase(back, turnedOff_.end());
        saveTurnedOff();
    }
    readings_.clear();
    for (const platform::DisplayOutput& output : fresh) {
        if (!isTurnedOff(output))
            readings_.push_back(output);
    }
    const std::optional<platform::Backlight> before = backlight_;
    backlight_.reset();
    if (backlights_) {
        const auto panels = backlights_->backlights();
        if (!panels.empty())
            backlight_ = panels.front();
    }
    // A panel's level read again that moved by no more than a thousandth keeps the level shown:
    // the page reads it every second, and a jitter of the driver's steps is no change.
    if (before && backlight_ && before->name == backlight_->name &&
        std::abs(backlight_->level - before->level) <= kBrightnessReadTolerance)
        backlight_->level = before->level;
    forgetGoneDdcMonitors();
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
    probeDdc();
    publish();
}

std::optional<DisplayBrightnessControl> ControllingDisplaysService::controlOf(
    const platform::DisplayOutput& output) const {
    if (output.isBuiltIn && backlight_)
        return DisplayBrightnessControl::native;
    if (ddcLinks_.count(output.id) > 0)
        return DisplayBrightnessControl::ddc;
    if (ddcConnecting_.count(output.id) > 0 || output.mirrors)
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
    if (controlOf(*reading) == DisplayBrightnessControl::ddc) {
        const std::uint16_t maximum = ddcLinks_.at(displayID).maximum;
        queueDdcWrite(static_cast<std::uint16_t>(std::lround(level * maximum)), displayID);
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

bool ControllingDisplaysService::canSwitchDisplays() const {
    return power_.mainQueue && power_.defaults && outputs_.canSwitchDisplays();
}

std::optional<std::uint32_t> ControllingDisplaysService::displayUnderPointer() const {
    const auto pointer = power_.screens ? power_.screens->pointerLocation() : std::nullopt;
    if (!pointer)
        return std::nullopt;
    for (const DisplayEntry& display : displays.get()) {
        const DisplayFrame& frame = display.frame;
        if (display.isOn && pointer->x >= frame.x && pointer->x < frame.x + frame.width &&
            pointer->y >= frame.y && pointer->y < frame.y + frame.height) {
            return display.id;
        }
    }
    return std::nullopt;
}

std::optional<bool> ControllingDisplaysService::turnOff(std::uint32_t displayID) {
    const std::vector<DisplayEntry> shown = displays.get();
    const auto display = std::find_if(shown.begin(), shown.end(),
                                      [&](const DisplayEntry& d) { return d.id == displayID; });
    if (display == shown.end() || !display->isOn || refusal(*display))
        return std::nullopt;
    const bool underPointer = displayUnderPointer() == displayID;
    // Recorded before the display goes dark, so that a crash in between still brings it back.
    turnedOff_.push_back({display->id, display->uuid, display->name, display->kind, display->frame});
    saveTurnedOff();
    if (dimmed_.erase(displayID) > 0)
        outputs_.setShade(displayID, std::nullopt);
    if (!outputs_.setEnabled(displayID, false)) {
        std::erase_if(turnedOff_, [&](const auto& entry) { return entry.id == displayID; });
        saveTurnedOff();
        refresh();
        return false;
    }
    refresh();
    if (underPointer)
        startKeepOffQuestion(*display);
    return true;
}

void ControllingDisplaysService::turnOn(std::uint32_t displayID) {
    endKeepOffQuestion(displayID);
    if (std::none_of(turnedOff_.begin(), turnedOff_.end(),
                     [&](const auto& entry) { return entry.id == displayID; })) {
        return;
    }
    // A display that does not come back keeps its entry: it stays listed as off and can be tried
    // again.
    if (outputs_.setEnabled(displayID, true)) {
        std::erase_if(turnedOff_, [&](const auto& entry) { return entry.id == displayID; });
        saveTurnedOff();
    }
    refresh();
}

void ControllingDisplaysService::startKeepOffQuestion(const DisplayEntry& display) {
    endKeepOffQuestion();
    const WallTime deadline = power_.mainQueue->clock().now() + power_.keepOffConfirmation;
    const std::uint32_t id = display.id;
    Scheduler& queue = *power_.mainQueue;
    // The answer comes after the timer's own call has returned, since ending the question
    // cancels that timer.
    auto task = queue.after(power_.keepOffConfirmation,
                            [this, &queue, alive = std::weak_ptr<bool>(alive_), id] {
                                queue.post([this, alive, id] {
                                    if (!alive.lock() || !keepOffPending ||
                                        keepOffPending->displayID != id) {
                                        return;
                                    }
                                    displaysLogger().info("Display {} wasn't kept off: on again",
                                                          id);
                                    turnOn(id);
                                });
                            });
    keepOffPending = KeepOffPending{id, std::move(task)};
    const IslandDisplayAlert alert{id, display.name, display.kind, deadline};
    awaitingKeepOff.set(alert);
    if (askToKeepOff)
        askToKeepOff(alert);
}

void ControllingDisplaysService::saveTurnedOff() {
    if (!power_.defaults)
        return;
    if (turnedOff_.empty()) {
        power_.defaults->remove(kTurnedOffDisplaysKey);
        return;
    }
    power_.defaults->set(kTurnedOffDisplaysKey, encodeTurnedOffDisplays(turnedOff_));
}

void ControllingDisplaysService::restoreTurnedOffDisplays() {
    if (!power_.defaults)
        return;
    const auto data = power_.defaults->dataFor(kTurnedOffDisplaysKey);
    if (!data)
        return;
    const auto stored = decodeTurnedOffDisplays(*data);
    if (!stored) {
        // Kept as it is: a later version may read it, and nothing is switched on a guess.
        displaysLogger().error("The displays an earlier run turned off could not be read");
        return;
    }
    if (stored->empty())
        return;
    const std::vector<platform::DisplayOutput> now = outputs_.outputs();
    for (const TurnedOffDisplay& entry : *stored) {
        if (isBackOn(entry, now))
            continue;
        // A display an earlier run left off that does not come back now stays recorded, listed as
        // off, so that turning it on is tried again rather than forgotten while it is dark.
        if (!outputs_.setEnabled(entry.id, true))
            turnedOff_.push_back(entry);
    }
    saveTurnedOff();
    displaysLogger().info("Turned {} displays left off by an earlier run back on",
                          stored->size() - turnedOff_.size());
}

void ControllingDisplaysService::screenParametersChanged() {
    const std::vector<platform::DisplayOutput> now = outputs_.outputs();
    const auto lit = std::count_if(now.begin(), now.end(), [&](const auto& output) {
        return output.isInUse && !isTurnedOff(output);
    });
    if (lit == 0 && !turnedOff_.empty()) {
        displaysLogger().error("No display left on: turning {} back on", turnedOff_.size());
        turnAllBackOn();
    }
    refresh();
}

void ControllingDisplaysService::turnAllBackOn() {
    endKeepOffQuestion();
    std::vector<TurnedOffDisplay> left;
    for (auto entry = turnedOff_.rbegin(); entry != turnedOff_.rend(); ++entry) {
        // One that does not come back stays stored for the next start to try again.
        if (!outputs_.setEnabled(entry->id, true))
            left.insert(left.begin(), *entry);
    }
    turnedOff_ = std::move(left);
    saveTurnedOff();
}

void ControllingDisplaysService::restoreAll() {
    turnAllBackOn();
    for (const auto& [id, level] : dimmed_)
        outputs_.setShade(id, std::nullopt);
    dimmed_.clear();
    if (nightLight_)
        nightLight_->giveBack();
    refresh();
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
        } else if (entry.control == DisplayBrightnessControl::ddc) {
            const auto level = ddcBrightness_.find(output.id);
            if (level != ddcBrightness_.end())
                entry.brightness = level->second;
        } else if (entry.control) {
            const auto dim = dimmed_.find(output.id);
            entry.brightness = dim == dimmed_.end() ? 1.0 : dim->second;
        }
        entries.push_back(std::move(entry));
    }
    for (const TurnedOffDisplay& off : turnedOff_) {
        DisplayEntry entry;
        entry.id = off.id;
        entry.uuid = off.uuid;
        entry.name = off.name;
        entry.kind = off.kind;
        entry.frame = off.frame;
        entry.isOn = false;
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
