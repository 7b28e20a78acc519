#pragma once

// ReadingSystemMonitorService: the system monitor over a SystemReader. While a run is held it
// asks the reader for a reading on the reader's own queue, turns it and the one before into a
// snapshot on the main queue, appends a history point and publishes both; then it waits
// `firstInterval` after a run's first reading and `interval` after every later one. Ending the
// newest run drops a reading still under way, forgets the previous reading (a new run starts
// afresh) and lets the reader release its sensors.
//
// An application's icon is asked of `iconFile` the first time a view wants it, and kept for the
// life of the service.
//
// Main thread. The reader and its queue outlive the service (the queue runs the reader's work);
// readings that come back after the service has gone are dropped.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/scheduling/executor.h"
#include "core/scheduling/scheduler.h"
#include "platform/system/system_reader.h"
#include "tools/system_monitor/system_monitor_service.h"

namespace korvane {

class ReadingSystemMonitorService final : public SystemMonitorService {
public:
    static constexpr Duration kInterval = std::chrono::seconds(2);
    static constexpr Duration kFirstInterval = std::chrono::milliseconds(500);

    // `iconFile`: the icon file of a desktop file, empty for none; none: no application has an
    // icon.
    using IconFile = std::function<std::string(const std::string& desktopFile)>;

    ReadingSystemMonitorService(platform::SystemReader& reader, Executor& readerQueue,
                                Scheduler& main, IconFile iconFile = {},
                                Duration interval = kInterval,
                                Duration firstInterval = kFirstInterval);
    ~ReadingSystemMonitorService() override;

    Subscription monitor() override;
    std::string icon(const std::string& bundleURL) override;

    // Applies one reading: the snapshot against the previous reading, the history point.
    void apply(const platform::SystemReading& reading);

private:
    void requestReading(int run);
    void received(int run, const platform::SystemReading& reading);
    void endRun(int run);

    platform::SystemReader& reader_;
    Executor& readerQueue_;
    Scheduler& main_;
    IconFile iconFile_;
    std::map<std::string, std::string> icons_;
    Duration interval_;
    Duration firstInterval_;
    std::optional<platform::SystemReading> previous_;
    // Counts the runs started; the newest is the only one that reads and applies.
    int generation_ = 0;
    bool newestHeld_ = false;
    Duration wait_{};
    Subscription nextReading_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
