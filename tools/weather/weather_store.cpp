#include "tools/weather/weather_store.h"

#include "core/program_instance.h"
#include "settings/app_settings.h"
#include "tools/weather/internal/weather_store_fetch.h"
#include "tools/weather/unavailable_location_access.h"
#include "tools/weather/weather_store_cache.h"

namespace korvane {

using Authorization = LocationAccess::Authorization;

WeatherStore& WeatherStore::shared() {
    return ProgramInstance<WeatherStore>::get("WeatherStore::shared()");
}

WeatherStore::WeatherStore(AppSettings& settings, Scheduler& mainQueue,
                           WeatherStoreEnvironment environment)
    : settings(settings),
      mainQueue_(mainQueue),
      provider_(environment.provider),
      work_(environment.work),
      location_(environment.location ? std::move(environment.location)
                                     : std::make_unique<UnavailableLocationAccess>()) {
    authorization.assign(location_->authorization());
    std::weak_ptr<bool> alive = alive_;
    location_->setOnAuthorizationChange([this, alive](Authorization granted) {
        if (!alive.expired())
            authorizationDidChange(granted);
    });
    restoreCache();
}

WeatherStore::~WeatherStore() {
    *alive_ = false;
    // A request still out stops at once rather than holding up its worker.
    if (task_)
        task_->request.cancel();
}

void WeatherStore::restoreCache() {
    const auto data = settings.defaults().dataFor(WeatherStoreCache::kKey);
    if (!data)
        return;
    auto cache = decodeWeatherStoreCache(*data);
    if (!cache) {
        // The stored value stays until the next reading replaces it; the weather starts without.
        log_.notice("The stored weather reading does not read: {}", cache.error().message);
        return;
    }
    snapshot.set(cache->snapshot);
    resolvedPlace_ = cache->place;
    if (cache->snapshot &&
        mainQueue_.clock().now() - cache->snapshot->capturedAt < kRestoredReadyFor)
        status.set(WeatherStatus::ready);
}

WeatherStatus WeatherStore::statusWithoutPlace() const {
    switch (authorization.get()) {
        case Authorization::notDetermined:
            return WeatherStatus::needsLocation;
        case Authorization::granted:
            return WeatherStatus::failed;
        case Authorization::denied:
        case Authorization::restricted:
            return WeatherStatus::locationDenied;
    }
    return WeatherStatus::locationDenied;
}

void WeatherStore::refresh(bool force) {
    if (!weatherCapable() || !settings.islandWeatherEnabled.get())
        return;
    if (task_) {
        // A forced refresh waits for the running fetch, then runs once; an unforced one is
        // answered by the fetch already under way.
        if (force)
            forcedMeanwhile_ = true;
        return;
    }
    const auto& reading = snapshot.get();
    if (!force && reading && mainQueue_.clock().now() - reading->capturedAt < kFreshFor &&
        !reading->hours.empty()) {
        status.set(WeatherStatus::ready);
        return;
    }
    if (!settings.islandWeatherPlace.get() && authorization.get() != Authorization::granted) {
        status.set(statusWithoutPlace());
        return;
    }
    status.set(WeatherStatus::loading);
    task_ = std::make_shared<Fetch>();
    load();
}

void WeatherStore::reload() {
    const auto& reading = snapshot.get();
    if (reading && mainQueue_.clock().now() - reading->capturedAt < kReloadAfter &&
        status.get() == WeatherStatus::ready)
        return;
    refresh(true);
}

void WeatherStore::requestLocationAccess() {
    if (weatherCapable())
        location_->requestAccess();
}

void WeatherStore::useCurrentLocation(bool ask) {
    if (!weatherCapable())
        return;
    // A town still being looked up no longer stands for what the user asked.
    ++placeLookups_;
    settings.islandWeatherPlace.set(std::nullopt);
    if (authorization.get() != Authorization::notDetermined) {
        refresh(true);
        return;
    }
    if (ask && location_->authorization() == Authorization::notDetermined)
        location_->requestAccess();
    status.set(WeatherStatus::needsLocation);
}

void WeatherStore::usePlace(const std::string& text, std::function<void(bool)> done) {
    if (!done)
        done = [](bool) {};
    if (!weatherCapable()) {
        done(false);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // Only the newest ask may pin its town: "Lyon" typed over a slow "Paris" keeps Lyon when the
    // answer for Paris comes last.
    const std::uint64_t lookup = ++placeLookups_;
    // The look-up has the fetch's time limit too, so that the settings page always hears back.
    auto answered = std::make_shared<bool>(false);
    auto finish = [this, alive, answered, done, lookup](std::optional<WeatherPlace> place) {
        if (*answered || alive.expired())
            return;
        *answered = true;
        if (!place || lookup != placeLookups_) {
            done(false);
            return;
        }
        settings.islandWeatherPlace.set(std::move(place));
        refresh(true);
        done(true);
    };
    auto limit = std::make_shared<Subscription>(
        mainQueue_.after(kStepLimit, [finish] { finish(std::nullopt); }));
    location_->geocode(text, [finish, limit](std::optional<WeatherPlace> place) {
        limit->reset();
        finish(std::move(place));
    });
}

void WeatherStore::saveCache() {
    auto data = encodeWeatherStoreCache({snapshot.get(), resolvedPlace_});
    if (!data) {
        settings.defaults().remove(WeatherStoreCache::kKey);
        return;
    }
    settings.defaults().set(WeatherStoreCache::kKey, std::move(data).value());
}

void WeatherStore::authorizationDidChange(Authorization granted) {
    authorization.assign(granted);
    if (granted == Authorization::granted && settings.islandWeatherEnabled.get()) {
        refresh(true);
        return;
    }
    // Also with a fixed town and during a fetch, which sets the status again as it ends; a grant
    // while the weather is switched off shows `failed`, as its status without a place says.
    status.set(statusWithoutPlace());
}

}  // namespace korvane
