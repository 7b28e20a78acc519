// WeatherStore's fetch: the place to fetch for, the request and its outcome, the legal page.
// Each step runs on the main queue and hands on to the next; the fetch ends in endFetch().

#include "tools/weather/internal/weather_store_fetch.h"

#include <utility>

#include "settings/app_settings.h"
#include "tools/weather/weather_provider.h"

namespace korvane {

using Authorization = LocationAccess::Authorization;

template <class T>
void WeatherStore::waitFor(std::function<void(std::function<void(T)>)> start, T late,
                           std::function<void(T)> done) {
    const std::shared_ptr<Fetch> fetch = task_;
    const std::uint64_t step = ++fetch->step;
    fetch->request = CancellationSource();
    std::weak_ptr<Fetch> weak = fetch;
    auto next = std::make_shared<std::function<void(T)>>(std::move(done));
    // The store owns the fetch, so a fetch still there means the store is too.
    std::function<void(T)> answer = [weak, step, next](T value) {
        const std::shared_ptr<Fetch> running = weak.lock();
        if (!running || running->step != step)
            return;
        ++running->step;
        running->request.cancel();
        running->limit.reset();
        (*next)(std::move(value));
    };
    fetch->limit = mainQueue_.after(kStepLimit, [answer, late] { answer(late); });
    start(answer);
}

void WeatherStore::load() {
    currentPlace([this](std::optional<WeatherPlace> place) {
        if (!place) {
            status.set(statusWithoutPlace());
            endFetch();
            return;
        }
        fetchWeather(*place);
    });
}

void WeatherStore::currentPlace(std::function<void(std::optional<WeatherPlace>)> done) {
    if (const auto& fixed = settings.islandWeatherPlace.get()) {
        placeWithTimeZone(*fixed, [done](WeatherPlace place) { done(std::move(place)); });
        return;
    }
    if (authorization.get() != Authorization::granted) {
        done(std::nullopt);
        return;
    }
    using Fix = Result<LocationFix, LocationFailure>;
    waitFor<Fix>(
        [this](std::function<void(Fix)> answer) { location_->currentFix(std::move(answer)); },
        Fix(fail(LocationFailure::noFix)),
        [this, done](Fix fix) {
            if (!fix) {
                log_.debug("No location for the weather: {}", fix.error() == LocationFailure::denied
                                                                  ? "location use is not permitted"
                                                                  : "no location fix came");
                done(std::nullopt);
                return;
            }
            if (resolvedPlace_ &&
                locationDistanceMetres(resolvedPlace_->latitude, resolvedPlace_->longitude,
                                       fix->latitude, fix->longitude) <= kNamedWithinMetres) {
                // The name of the point it was named at, which stays where it was.
                done(WeatherPlace{resolvedPlace_->name, fix->latitude, fix->longitude,
                                  std::nullopt});
                return;
            }
            using Names = std::optional<LocationPlaceNames>;
            const LocationFix at = *fix;
            waitFor<Names>(
                [this, at](std::function<void(Names)> answer) {
                    location_->reverseGeocode(at.latitude, at.longitude, std::move(answer));
                },
                std::nullopt,
                [this, at, done](Names names) {
                    std::string name;
                    if (names)
                        name = names->cityName.value_or(names->name.value_or(""));
                    resolvedPlace_ = WeatherPlace{name, at.latitude, at.longitude, std::nullopt};
                    saveCache();
                    done(resolvedPlace_);
                });
        });
}

void WeatherStore::placeWithTimeZone(const WeatherPlace& place,
                                     std::function<void(WeatherPlace)> done) {
    if (place.timeZoneIdentifier) {
        done(place);
        return;
    }
    using Zone = std::optional<std::string>;
    waitFor<Zone>(
        [this, place](std::function<void(Zone)> answer) {
            location_->timeZoneIdentifier(place.latitude, place.longitude, std::move(answer));
        },
        std::nullopt,
        [this, place, done](Zone zone) {
            if (!zone) {
                done(place);
                return;
            }
            WeatherPlace zoned = place;
            zoned.timeZoneIdentifier = std::move(zone);
            // Only the place that was asked about gets its zone: a town chosen meanwhile stays.
            if (settings.islandWeatherPlace.get() == place)
                settings.islandWeatherPlace.set(zoned);
            done(std::move(zoned));
        });
}

void WeatherStore::fetchWeather(const WeatherPlace& place) {
    using Outcome = WeatherAccess::Outcome;
    waitFor<Outcome>(
        [this, place](std::function<void(Outcome)> answer) {
            work_->post([provider = provider_, main = &mainQueue_, place, answer,
                         token = task_->request.token()] {
                Outcome outcome = WeatherAccess::weather(*provider, place, main->clock(), token);
                main->post([answer, outcome = std::move(outcome)] { answer(outcome); });
            });
        },
        Outcome::failed(), [this](Outcome outcome) { applyOutcome(std::move(outcome)); });
}

void WeatherStore::applyOutcome(WeatherAccess::Outcome outcome) {
    using Kind = WeatherAccess::Outcome::Kind;
    if (outcome.kind != Kind::reading) {
        // The reading shown and the cache stay as they were.
        status.set(outcome.kind == Kind::unavailable ? WeatherStatus::unavailable
                                                     : WeatherStatus::failed);
        endFetch();
        return;
    }
    snapshot.set(std::move(outcome.snapshot));
    status.set(WeatherStatus::ready);
    saveCache();
    if (legalURL.get()) {
        endFetch();
        return;
    }
    using Page = std::optional<std::string>;
    waitFor<Page>(
        [this](std::function<void(Page)> answer) {
            work_->post(
                [provider = provider_, main = &mainQueue_, answer, token = task_->request.token()] {
                    auto page = provider->legalPage(token);
                    Page address = page ? Page(std::move(page).value()) : std::nullopt;
                    main->post([answer, address = std::move(address)] { answer(address); });
                });
        },
        std::nullopt,
        [this](Page page) {
            legalURL.set(page.value_or(WeatherAccess::legalURL()));
            endFetch();
        });
}

void WeatherStore::endFetch() {
    task_.reset();
    if (std::exchange(forcedMeanwhile_, false))
        refresh(true);
}

}  // namespace korvane
