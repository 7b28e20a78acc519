#include "tools/system_monitor/reading_system_monitor_service.h"

#include <utility>

namespace korvane {

ReadingSystemMonitorService::ReadingSystemMonitorService(platform::SystemReader& reader,
                                                         Executor& readerQueue, Scheduler& main,
                                                         IconFile iconFile, Duration interval,
                                                         Duration firstInterval)
    : reader_(reader),
      readerQueue_(readerQueue),
      main_(main),
      iconFile_(std::move(iconFile)),
      interval_(interval),
      firstInterval_(firstInterval) {}

ReadingSystemMonitorService::~ReadingSystemMonitorService() {
    *alive_ = false;
}

std::string ReadingSystemMonitorService::icon(const std::string& bundleURL) {
    if (const auto known = icons_.find(bundleURL); known != icons_.end())
        return known->second;
    std::string file = iconFile_ ? iconFile_(bundleURL) : std::string();
    icons_.emplace(bundleURL, file);
    return file;
}

Subscription ReadingSystemMonitorService::monitor() {
    const int run = ++generation_;
    newestHeld_ = true;
    previous_.reset();
    nextReading_.reset();
    wait_ = firstInterval_;
    requestReading(run);
    return Subscription([this, run, alive = alive_] {
        if (*alive)
            endRun(run);
    });
}

void ReadingSystemMonitorService::requestReading(int run) {
    // The queue's work reaches the reader and the main queue, never the service, which may have
    // gone by the time it runs.
    readerQueue_.post([this, run, alive = alive_, &reader = reader_, &main = main_] {
        platform::SystemReading reading = reader.read();
        main.post([this, run, alive, reading = std::move(reading)] {
            if (*alive)
                received(run, reading);
        });
    });
}

void ReadingSystemMonitorService::received(int run, const platform::SystemReading& reading) {
    if (run != generation_ || !newestHeld_)
        return;
    apply(reading);
    nextReading_ = main_.after(wait_, [this, run] { requestReading(run); });
    wait_ = interval_;
}

void ReadingSystemMonitorService::endRun(int run) {
    // A run that a newer one replaced ends without touching anything.
    if (run != generation_)
        return;
    newestHeld_ = false;
    nextReading_.reset();
    previous_.reset();
    readerQueue_.post([&reader = reader_] { reader.releaseSensors(); });
}

void ReadingSystemMonitorService::apply(const platform::SystemReading& reading) {
    SystemSnapshot made = SystemSnapshot::between(previous_, reading);
    previous_ = reading;
    SystemHistory::Point point{.time = reading.time, .power = made.power};
    if (made.cpu)
        point.cpu = made.cpu->total;
    if (made.network) {
        point.received = made.network->incoming;
        point.sent = made.network->outgoing;
    }
    history.update([&](SystemHistory& kept) { kept.append(point); });
    snapshot.assign(std::move(made));
}

}  // namespace korvane
