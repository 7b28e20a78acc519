// The DDC/CI side of ControllingDisplaysService: finding which external monitors answer, and
// reading and writing their levels without flooding their bus.

#include <algorithm>

#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "platform/display/ddc_monitors.h"
#include "tools/displays/controlling_displays_service.h"

namespace korvane {
namespace {

const Logger& ddcDisplaysLogger() {
    static const Logger logger("app.korvane", "Displays");
    return logger;
}

double ddcLevelOf(std::uint16_t raw, std::uint16_t maximum) {
    return static_cast<double>(raw) / static_cast<double>(maximum);
}

}  // namespace

void ControllingDisplaysService::forgetGoneDdcMonitors() {
    const auto present = [this](std::uint32_t id) {
        return std::any_of(readings_.begin(), readings_.end(),
                           [id](const platform::DisplayOutput& output) { return output.id == id; });
    };
    std::erase_if(ddcLinks_, [&](const auto& entry) { return !present(entry.first); });
    std::erase_if(withoutDdc_, [&](std::uint32_t id) { return !present(id); });
}

void ControllingDisplaysService::screensDidWake() {
    using namespace std::chrono_literals;
    // A later wake within the three seconds moves the asking to three seconds after it.
    askAfterWake_ = power_.mainQueue->after(3s, [this] {
        ddcLinks_.clear();
        withoutDdc_.clear();
        probeDdc();
        publish();
    });
}

void ControllingDisplaysService::probeDdc() {
    if (!ddc_)
        return;
    for (const platform::DisplayOutput& output : readings_) {
        if (output.isBuiltIn || ddcLinks_.count(output.id) > 0 ||
            ddcConnecting_.count(output.id) > 0 || withoutDdc_.count(output.id) > 0) {
            continue;
        }
        connectDdc(output);
    }
}

void ControllingDisplaysService::connectDdc(const platform::DisplayOutput& output) {
    const std::uint32_t id = output.id;
    if (output.connector.empty()) {
        // Nothing names the line the monitor hangs on.
        finishConnectingDdc(id, nullptr, std::nullopt);
        return;
    }
    ddcConnecting_.insert(id);
    ddc_->open(
        id, output.connector,
        [this, alive = std::weak_ptr<bool>(alive_), id](std::shared_ptr<platform::DdcLink> link) {
            if (!alive.lock())
                return;
            if (!link) {
                finishConnectingDdc(id, nullptr, std::nullopt);
                return;
            }
            link->readBrightness(
                [this, alive, id, link](std::optional<platform::DdcReading> reading) {
                    if (alive.lock())
                        finishConnectingDdc(id, link, reading);
                });
        });
}

void ControllingDisplaysService::finishConnectingDdc(std::uint32_t displayID,
                                                     std::shared_ptr<platform::DdcLink> link,
                                                     std::optional<platform::DdcReading> reading) {
    ddcConnecting_.erase(displayID);
    if (link && reading && reading->maximum > 0) {
        ddcLinks_[displayID] = DdcLinked{std::move(link), reading->maximum};
        ddcBrightness_[displayID] = ddcLevelOf(reading->current, reading->maximum);
        // The monitor's own level takes over from a shade laid while it could not be reached.
        if (dimmed_.erase(displayID) > 0)
            outputs_.setShade(displayID, std::nullopt);
        ddcDisplaysLogger().info("Display {} answers DDC ({}/{})", displayID, reading->current,
                                 reading->maximum);
    } else {
        withoutDdc_.insert(displayID);
        ddcDisplaysLogger().info("Display {} doesn't answer DDC: dimming instead", displayID);
    }
    publish();
}

void ControllingDisplaysService::queueDdcWrite(std::uint16_t raw, std::uint32_t displayID) {
    const auto linked = ddcLinks_.find(displayID);
    if (linked == ddcLinks_.end())
        return;
    DdcWriteQueue& queue = ddcWrites_[displayID];
    if (queue.isWriting) {
        queue.pending = raw;  // replaces a level that was never sent
        return;
    }
    queue.isWriting = true;
    writeDdc(raw, linked->second.link, displayID);
}

void ControllingDisplaysService::writeDdc(std::uint16_t raw,
                                          std::shared_ptr<platform::DdcLink> link,
                                          std::uint32_t displayID) {
    link->writeBrightness(raw, [this, alive = std::weak_ptr<bool>(alive_), raw, link,
                                displayID](bool took) {
        if (!alive.lock())
            return;
        DdcWriteQueue& queue = ddcWrites_[displayID];
        const std::optional<std::uint16_t> next = queue.pending;
        queue.pending.reset();
        queue.isWriting = next.has_value();
        if (!took) {
            ddcDisplaysLogger().error("Display {} stopped taking DDC: asking it again", displayID);
            ddcWrites_.erase(displayID);
            ddcLinks_.erase(displayID);
            withoutDdc_.erase(displayID);
            probeDdc();
            publish();
            return;
        }
        // Published only now that the monitor took it: the level shown is the monitor's.
        const auto linked = ddcLinks_.find(displayID);
        if (linked != ddcLinks_.end() && linked->second.link == link) {
            ddcBrightness_[displayID] = ddcLevelOf(raw, linked->second.maximum);
            publish();
        }
        if (next)
            writeDdc(*next, link, displayID);
    });
}

void ControllingDisplaysService::pollDdcBrightness() {
    for (const auto& [id, linked] : ddcLinks_) {
        const auto writes = ddcWrites_.find(id);
        if (writes != ddcWrites_.end() && writes->second.isWriting)
            continue;
        linked.link->readBrightness([this, alive = std::weak_ptr<bool>(alive_),
                                     id = id](std::optional<platform::DdcReading> reading) {
            if (!alive.lock() || !reading || reading->maximum == 0)
                return;
            const auto writes = ddcWrites_.find(id);
            // The level written last wins over one read while it was written.
            if (writes != ddcWrites_.end() && writes->second.isWriting)
                return;
            ddcBrightness_[id] = ddcLevelOf(reading->current, reading->maximum);
            publish();
        });
    }
}

}  // namespace korvane
