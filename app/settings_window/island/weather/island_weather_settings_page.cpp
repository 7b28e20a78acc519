#include "app/settings_window/island/weather/island_weather_settings_page.h"

#include "core/localized.h"
#include "settings/app_settings.h"
#include "settings/window/island_settings_page.h"
#include "tools/weather/weather_access.h"
#include "tools/weather/weather_store.h"

namespace korvane {

IslandWeatherSettingsPage::IslandWeatherSettingsPage(const IslandSettingsServices& services)
    : services_(services), self_(std::make_shared<IslandWeatherSettingsPage*>(this)) {
    AppSettings& settings = services.settings;
    follow(settings.islandWeatherEnabled);
    follow(settings.islandWeatherPlace);
    if (services.weather) {
        follow(services.weather->authorization);
        follow(services.weather->legalURL);
    }
    placeDraft_ = pinnedName();
}

IslandWeatherSettingsPage::~IslandWeatherSettingsPage() {
    // A look-up still under way finds no page when it ends.
    *self_ = nullptr;
}

std::string IslandWeatherSettingsPage::pinnedName() const {
    const auto& place = services_.settings.islandWeatherPlace.get();
    return place ? place->name : std::string();
}

void IslandWeatherSettingsPage::appeared() {
    placeDraft_ = pinnedName();
    changed();
}

void IslandWeatherSettingsPage::commitPlace(const std::string& typed) {
    const std::string text = trimmedText(typed);
    placeDraft_ = typed;
    placeNotFound_ = false;
    const std::uint64_t commit = ++commits_;
    if (text == pinnedName()) {
        changed();
        return;
    }
    WeatherStore* weather = services_.weather;
    if (text.empty()) {
        if (weather)
            weather->useCurrentLocation(false);
        placeDraft_.clear();
        changed();
        return;
    }
    if (!weather) {
        placeNotFound_ = true;
        changed();
        return;
    }
    changed();
    weather->usePlace(text, [weak = std::weak_ptr(self_), commit](bool found) {
        const auto self = weak.lock();
        if (!self || *self == nullptr)
            return;
        IslandWeatherSettingsPage& page = **self;
        if (commit != page.commits_)
            return;
        page.placeNotFound_ = !found;
        if (found)
            page.placeDraft_ = page.pinnedName();
        page.changed();
    });
}

void IslandWeatherSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    WeatherStore* weather = services_.weather;
    const bool on = settings.islandWeatherEnabled.get();
    const bool pinned = settings.islandWeatherPlace.get().has_value();
    form.section();
    form.toggle("weather", localized("IslandWeatherSettings", "Show the Weather"),
                localized("IslandWeatherSettings",
                          "The weather where you are, on the home page and on a page of its own. "
                          "Nothing is looked up until you connect a location below."),
                on, [&settings](bool value) { settings.islandWeatherEnabled.set(value); });

    using Authorization = LocationAccess::Authorization;
    const Authorization authorization =
        weather ? weather->authorization.get() : Authorization::notDetermined;
    const std::string location = localized("IslandWeatherSettings", "Location");
    if (pinned)
        form.value("location", location, localized("IslandWeatherSettings", "Pinned to a town"),
                   false, on);
    else if (authorization == Authorization::granted)
        form.value("location", location, localized("IslandWeatherSettings", "Allowed"), false, on);
    else if (authorization == Authorization::notDetermined)
        form.valueButton(
            "location", location, localized("IslandWeatherSettings", "Use My Location"),
            [weather] {
                if (weather)
                    weather->requestLocationAccess();
            },
            on);
    else
        // The desktop's location service said no; the user turns it on there.
        form.value("location", location,
                   localized("IslandWeatherSettings",
                             "Location services are off for Korvane. Turn them on in your "
                             "system settings, or type a town below."),
                   true, on);

    form.field(
        kIslandWeatherTownField, localized("IslandWeatherSettings", "Town"), placeDraft_,
        localized("IslandWeatherSettings", "Follow this computer"),
        [this](const std::string& text) { commitPlace(text); }, on,
        pinned ? localized("IslandWeatherSettings", "Use My Location") : std::string(),
        [this, weather] {
            placeDraft_.clear();
            placeNotFound_ = false;
            ++commits_;
            if (weather)
                weather->useCurrentLocation(true);
            changed();
        });
    if (placeNotFound_)
        form.setAlert(localized("IslandWeatherSettings", "Couldn't find that place."));
    const std::string url =
        weather && weather->legalURL.get() ? *weather->legalURL.get() : WeatherAccess::legalURL();
    form.link("attribution",
              localized("IslandWeatherSettings", "Weather data provided by Open-Meteo."), url,
              [open = services_.openUrl, url] {
                  if (open)
                      open(url);
              });
}

}  // namespace korvane
