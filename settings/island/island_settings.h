#pragma once

// The settings of the island as a whole: how it opens and folds, its shape and position, what it
// shows, whether the program hides from screen sharing, and which system events raise an alert.
// One group of AppSettings (app_settings.h); each key is the member's name, except the island's
// position ("islandEdge").

#include <cstdint>
#include <optional>
#include <string>

#include "settings/island/island_home_widgets.h"
#include "settings/island/island_position.h"
#include "settings/island/island_shape_style.h"
#include "settings/storage/kept_aside_setting.h"
#include "settings/storage/setting.h"
#include "settings/tools/weather_place.h"

namespace korvane {

struct SettingsLoad;

struct IslandSettings {
    explicit IslandSettings(const SettingsLoad& load);

    Setting<bool> islandHoverToOpen;
    Setting<bool> islandAutoCollapse;
    Setting<bool> islandShowOverFullScreen;
    Setting<IslandShapeStyle> islandShape;
    // Key "islandEdge". With `free` the point is AppSettings::islandFreeAnchor().
    Setting<IslandPosition> islandPosition;
    // One switch for the island's and the assistant's windows.
    Setting<bool> hideFromScreenSharing;
    Setting<bool> islandNowPlayingEnabled;
    Setting<bool> islandLyricsEnabled;
    Setting<bool> islandCoverArtEnabled;
    // The music player the island follows (its MPRIS bus name, name or desktop entry); empty: the
    // first one playing.
    Setting<std::string> islandMusicPlayer;
    // Where the lyrics web service is: an https address (plain http only to this machine).
    Setting<std::string> islandLyricsServiceAddress;
    // Where the store search service that finds missing artwork is, likewise.
    Setting<std::string> islandArtworkSearchAddress;
    Setting<bool> islandWeatherEnabled;
    // Where the weather service is: an https address (plain http only to this machine).
    Setting<std::string> islandWeatherServiceAddress;
    // Where the weather alerts service is, likewise.
    Setting<std::string> islandWeatherAlertsAddress;
    // A stored list read only in part is kept aside before the first write.
    KeptAsideSetting<IslandHomeWidgets> islandHomeWidgets;
    Setting<bool> islandLockScreenWidgetsEnabled;
    Setting<bool> keepAwakeStaysActive;
    JsonSetting<std::optional<WeatherPlace>> islandWeatherPlace;  // none: the current location
    // The user let the weather use the desktop's location service (its "Use My Location").
    Setting<bool> islandWeatherLocationAllowed;
    // Where the services are that find a typed town and name a coordinate: https addresses
    // (plain http only to this machine).
    Setting<std::string> islandWeatherPlacesAddress;
    Setting<std::string> islandWeatherPlaceNamesAddress;
    Setting<bool> islandDictationEnabled;
    Setting<bool> islandAssistantEnabled;
    Setting<bool> islandMeetingPromptsEnabled;
    Setting<bool> islandMeetingSoonEnabled;
    Setting<bool> islandMediaKeysEnabled;
    Setting<bool> islandAlertCharging;
    Setting<bool> islandAlertFullCharge;
    // Percent; loads snapped to 80, 85, 90, 95 or 100 (snappedFullChargeLevel).
    Setting<std::int64_t> islandFullChargeLevel;
    Setting<bool> islandAlertLowBattery;
    Setting<bool> islandAlertAccessories;
    Setting<bool> islandAlertCapsLock;
    Setting<bool> islandAlertDrives;
    Setting<bool> islandAlertDownloads;
};

// The one of 80, 85, 90, 95 and 100 nearest to `level`; below 80 gives 80, above 100 gives 100.
std::int64_t snappedFullChargeLevel(std::int64_t level);

}  // namespace korvane
