#pragma once

// WeatherStore: the one object that owns the weather the island shows. It publishes the reading
// and a status, decides whether a new reading is needed and for which place (the user's fixed
// town, or the current location named by the location service), runs at most one fetch at a
// time through WeatherAccess, follows the location permission, keeps the service's legal page,
// and keeps the last reading with the last place named from the current location in the settings
// store ("islandWeatherCache", weather_store_cache.h), so that weather shows at once after a
// restart.
//
// Refreshing goes by the reading's age: an unforced refresh is content with a reading under 15
// minutes old that has hourly data, a reload with a ready one under a minute old; a restored
// reading under 6 hours old starts the store ready. A refresh while a fetch runs starts none; a
// forced one (a new town, the current location, a retry) runs once when that fetch ends. Every
// step of a fetch that waits (the location fix, the place's names and time zone, the request, the
// legal page) has a time limit: a fix or a request that runs out is a failure (`failed`), a
// name or time zone that does not come is none, and the fetch always ends.
//
// Main thread: every call, every published change and every step of the fetch; the service's
// requests run on `work` and come back on the main queue. Lives as long as the program; a store
// that goes first drops the answers still on their way.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/logger.h"
#include "core/observable.h"
#include "core/scheduling/executor.h"
#include "core/scheduling/scheduler.h"
#include "settings/tools/weather_place.h"
#include "tools/weather/location_access.h"
#include "tools/weather/weather_access.h"
#include "tools/weather/weather_snapshot.h"
#include "tools/weather/weather_status.h"

namespace korvane {

class AppSettings;
class WeatherProvider;

struct WeatherStoreEnvironment {
    // The weather service, or none where the build has none: refresh(), useCurrentLocation()
    // and usePlace() then do nothing. It and `work` outlive the store.
    const WeatherProvider* provider = nullptr;
    // Runs the service's blocking requests off the main thread; required with a provider.
    Executor* work = nullptr;
    // The store's own location service; none: UnavailableLocationAccess.
    std::unique_ptr<LocationAccess> location;
};

class WeatherStore {
public:
    static constexpr auto kFreshFor = std::chrono::seconds(900);
    static constexpr auto kReloadAfter = std::chrono::seconds(60);
    static constexpr auto kRestoredReadyFor = std::chrono::seconds(21600);
    // A fix this near to the place last named keeps that place's name.
    static constexpr double kNamedWithinMetres = 10000;
    // The longest any waiting step of a fetch may take.
    static constexpr auto kStepLimit = std::chrono::seconds(30);

    // The program's store, as its composition root built it; read before that, the program
    // stops with a line naming this accessor. Main thread.
    static WeatherStore& shared();

    // Restores the cached reading at once. `settings` and `mainQueue` outlive the store.
    WeatherStore(AppSettings& settings, Scheduler& mainQueue,
                 WeatherStoreEnvironment environment = {});
    ~WeatherStore();
    WeatherStore(const WeatherStore&) = delete;
    WeatherStore& operator=(const WeatherStore&) = delete;

    // What the views read; only the store changes them.
    Observable<WeatherStatus> status{WeatherStatus::idle};
    // Replaced only by a new reading or the restored cache, never cleared.
    Observable<std::optional<WeatherSnapshot>> snapshot;
    Observable<LocationAccess::Authorization> authorization{
        LocationAccess::Authorization::notDetermined};
    // Set once, after the first reading, and kept for the program's life; not stored.
    Observable<std::optional<std::string>> legalURL;
    AppSettings& settings;

    // Brings the reading up to date while the weather is switched on; with `force` false a
    // fresh reading is enough. The views call it as they come on screen and every 300 seconds
    // while shown (false), and for their retry (true).
    void refresh(bool force);
    // The user's reload: fetches unless the reading is ready and under a minute old.
    void reload();
    // Asks the user for the location permission while it is undecided (the weather page's "Use
    // My Location"); the answer comes through the permission's report.
    void requestLocationAccess();
    // Drops the fixed town and follows the current location; with `ask` the user may be asked
    // for the location permission.
    void useCurrentLocation(bool ask);
    // Looks `text` up as a town, makes it the fixed one and fetches for it; `done` (on the main
    // queue) says whether a town was found. Nothing changes when none is, nor when a later
    // usePlace() or useCurrentLocation() came meanwhile (`done` then hears false).
    void usePlace(const std::string& text, std::function<void(bool found)> done = {});
    // Writes the reading and the named place to the settings store; removes the stored value
    // when the reading cannot be written.
    void saveCache();
    // Each report of the location permission, also an unchanged one.
    void authorizationDidChange(LocationAccess::Authorization authorization);

    bool fetchingForTest() const { return task_ != nullptr; }
    const std::optional<WeatherPlace>& resolvedPlaceForTest() const { return resolvedPlace_; }

private:
    struct Fetch;

    WeatherStatus statusWithoutPlace() const;
    bool weatherCapable() const { return provider_ != nullptr; }
    void restoreCache();

    // The fetch's steps (weather_store_fetch.cpp), each ending in the next.
    void load();
    void currentPlace(std::function<void(std::optional<WeatherPlace>)> done);
    void placeWithTimeZone(const WeatherPlace& place, std::function<void(WeatherPlace)> done);
    void fetchWeather(const WeatherPlace& place);
    void applyOutcome(WeatherAccess::Outcome outcome);
    void endFetch();
    // Starts one waiting step of the running fetch: `done` gets its answer, or `late` once the
    // step has taken kStepLimit, whichever comes first; a step of a fetch that ended gets none.
    template <class T>
    void waitFor(std::function<void(std::function<void(T)>)> start, T late,
                 std::function<void(T)> done);

    Scheduler& mainQueue_;
    const WeatherProvider* provider_;
    Executor* work_;
    std::unique_ptr<LocationAccess> location_;
    std::shared_ptr<Fetch> task_;  // the running fetch; none when none runs
    std::optional<WeatherPlace> resolvedPlace_;
    bool forcedMeanwhile_ = false;  // a forced refresh came while the fetch ran
    Logger log_{"app.korvane", "Weather"};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Counts the asks for a fixed town or the current location; a town look-up pins its answer
    // only while it is the newest.
    std::uint64_t placeLookups_ = 0;
};

}  // namespace korvane
