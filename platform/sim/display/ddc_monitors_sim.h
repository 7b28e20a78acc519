#pragma once

// DdcMonitorsSim: monitors a test lists by their output's name, each answering DDC/CI with the
// reading it holds (none: it does not answer) and taking set levels unless `takesWrites` is off.
// Every answer comes later, posted to the main queue given, as the desktop's would. Writes are
// recorded in order. Deterministic; outlives the links it gives.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/scheduling/executor.h"
#include "platform/display/ddc_monitors.h"

namespace korvane::platform {

class DdcMonitorsSim final : public DdcMonitors {
public:
    struct Monitor {
        std::optional<DdcReading> answers;  // none: no valid reply
        bool takesWrites = true;
        std::vector<std::uint16_t> written;  // every level the monitor was sent, in order
    };

    explicit DdcMonitorsSim(Executor& mainQueue) : mainQueue_(mainQueue) {}

    void open(std::uint32_t, const std::string& connector,
              std::function<void(std::shared_ptr<DdcLink>)> done) override {
        ++opens;
        std::shared_ptr<DdcLink> link;
        if (monitors.count(connector) > 0)
            link = std::make_shared<Link>(*this, connector);
        mainQueue_.post([done = std::move(done), link] { done(link); });
    }

    std::map<std::string, Monitor> monitors;
    int opens = 0;

private:
    class Link final : public DdcLink {
    public:
        Link(DdcMonitorsSim& sim, std::string connector)
            : sim_(sim), connector_(std::move(connector)) {}

        void readBrightness(std::function<void(std::optional<DdcReading>)> done) override {
            const auto found = sim_.monitors.find(connector_);
            const auto reading =
                found == sim_.monitors.end() ? std::nullopt : found->second.answers;
            sim_.mainQueue_.post([done = std::move(done), reading] { done(reading); });
        }

        void writeBrightness(std::uint16_t raw, std::function<void(bool)> done) override {
            const auto found = sim_.monitors.find(connector_);
            const bool took = found != sim_.monitors.end() && found->second.takesWrites;
            if (took) {
                found->second.written.push_back(raw);
                if (found->second.answers)
                    found->second.answers->current = raw;
            }
            sim_.mainQueue_.post([done = std::move(done), took] { done(took); });
        }

    private:
        DdcMonitorsSim& sim_;
        std::string connector_;
    };

    Executor& mainQueue_;
};

}  // namespace korvane::platform
