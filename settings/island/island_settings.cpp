#include "settings/island/island_settings.h"

#include <algorithm>

#include "settings/storage/settings_load.h"

namespace korvane {
namespace {

// The switch was once kept twice, by the island and by the assistant; either one left on (or
// never stored) keeps the windows hidden.
bool hideFromScreenSharingOf(const SettingsReader& read) {
    if (auto stored = read.flag("hideFromScreenSharing"))
        return *stored;
    return read.flag("islandHideFromSharing").value_or(true) ||
           read.flag("assistantHideFromSharing").value_or(true);
}

// The Home list as far as it reads; what was stored stays aside when it did not read whole.
KeptAsideSetting<IslandHomeWidgets> homeWidgetsOf(const SettingsLoad& load) {
    constexpr std::string_view key = "islandHomeWidgets";
    auto stored = load.defaults.get(key);
    const auto* bytes = stored ? stored->as<platform::PlistData>() : nullptr;
    if (stored && !bytes) {
        SettingsLoad::reportPartlyRead(key, "it is not JSON data");
    }
    auto reading = IslandHomeWidgets::read(bytes ? std::optional(*bytes) : std::nullopt,
                                           load.read.flag("islandUpNextEnabled"));
    if (bytes && reading.unreadable.empty())
        stored.reset();
    else if (bytes)
        SettingsLoad::reportPartlyRead(key, reading.unreadable);
    return {load.defaults, key, std::move(reading.widgets), std::move(stored)};
}

}  // namespace

std::int64_t snappedFullChargeLevel(std::int64_t level) {
    const std::int64_t clamped = std::clamp<std::int64_t>(level, 80, 100);
    // Steps are 5 apart, so a whole number is never equally near two of them.
    return 80 + (clamped - 80 + 2) / 5 * 5;
}

IslandSettings::IslandSettings(const SettingsLoad& load)
    : islandHoverToOpen(load.flag("islandHoverToOpen", true)),
      islandAutoCollapse(load.flag("islandAutoCollapse", true)),
      islandShowOverFullScreen(load.flag("islandShowOverFullScreen", true)),
      islandShape(
          load.enumeration("islandShape", IslandShapeStyle::ridud, islandShapeStyleFromRawValue)),
      islandPosition(
          load.enumeration("islandEdge", IslandPosition::top, islandPositionFromRawValue)),
      hideFromScreenSharing(
          load.with<Setting<bool>>("hideFromScreenSharing", hideFromScreenSharingOf(load.read))),
      islandNowPlayingEnabled(load.flag("islandNowPlayingEnabled", true)),
      islandLyricsEnabled(load.flag("islandLyricsEnabled", false)),
      islandCoverArtEnabled(load.flag("islandCoverArtEnabled", true)),
      islandMusicPlayer(load.text("islandMusicPlayer", "")),
      islandLyricsServiceAddress(load.text("islandLyricsServiceAddress", "https://lrclib.net")),
      islandArtworkSearchAddress(
          load.text("islandArtworkSearchAddress", "https://itunes.apple.com")),
      islandWeatherEnabled(load.flag("islandWeatherEnabled", true)),
      islandWeatherServiceAddress(
          load.text("islandWeatherServiceAddress", "https://api.open-meteo.com")),
      islandWeatherAlertsAddress(
          load.text("islandWeatherAlertsAddress", "https://api.weather.gov")),
      islandHomeWidgets(homeWidgetsOf(load)),
      islandLockScreenWidgetsEnabled(load.flag("islandLockScreenWidgetsEnabled", true)),
      keepAwakeStaysActive(load.flag("keepAwakeStaysActive", false)),
      islandWeatherPlace(load.optionalJson<WeatherPlace>("islandWeatherPlace")),
      islandWeatherLocationAllowed(load.flag("islandWeatherLocationAllowed", false)),
      islandWeatherPlacesAddress(
          load.text("islandWeatherPlacesAddress", "https://geocoding-api.open-meteo.com")),
      islandWeatherPlaceNamesAddress(
          load.text("islandWeatherPlaceNamesAddress", "https://nominatim.openstreetmap.org")),
      islandDictationEnabled(load.flag("islandDictationEnabled", true)),
      islandAssistantEnabled(load.flag("islandAssistantEnabled", true)),
      islandMeetingPromptsEnabled(load.flag("islandMeetingPromptsEnabled", true)),
      islandMeetingSoonEnabled(load.flag("islandMeetingSoonEnabled", true)),
      islandMediaKeysEnabled(load.flag("islandMediaKeysEnabled", true)),
      islandAlertCharging(load.flag("islandAlertCharging", true)),
      islandAlertFullCharge(load.flag("islandAlertFullCharge", true)),
      islandFullChargeLevel(load.with<Setting<std::int64_t>>(
          "islandFullChargeLevel",
          snappedFullChargeLevel(load.read.wholeNumber("islandFullChargeLevel").value_or(100)))),
      islandAlertLowBattery(load.flag("islandAlertLowBattery", true)),
      islandAlertAccessories(load.flag("islandAlertAccessories", true)),
      islandAlertCapsLock(load.flag("islandAlertCapsLock", true)),
      islandAlertDrives(load.flag("islandAlertDrives", true)),
      islandAlertDownloads(load.flag("islandAlertDownloads", false)) {}

// The JSON forms these settings are stored in (json_data.h).
template platform::PlistData encodeJsonData(const IslandHomeWidgets&);
template Result<IslandHomeWidgets> decodeJsonData<IslandHomeWidgets>(const platform::PlistData&);
template platform::PlistData encodeJsonData(const WeatherPlace&);
template Result<WeatherPlace> decodeJsonData<WeatherPlace>(const platform::PlistData&);

}  // namespace korvane
