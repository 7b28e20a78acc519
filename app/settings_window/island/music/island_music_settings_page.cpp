#include "app/settings_window/island/music/island_music_settings_page.h"

#include <fmt/format.h>

#include "app/settings_window/island/form/settings_permission_rows.h"
#include "core/http/url.h"
#include "core/localized.h"
#include "settings/app_settings.h"

namespace korvane {
namespace {

// The host of a service address as the captions name it; the address itself when it has none.
std::string hostOf(const std::string& address) {
    if (const auto parts = urlParts(address); parts && !parts->host.empty())
        return parts->host;
    return address;
}

}  // namespace

IslandMusicSettingsPage::IslandMusicSettingsPage(const IslandSettingsServices& services)
    : services_(services) {
    AppSettings& settings = services.settings;
    follow(settings.islandNowPlayingEnabled);
    follow(settings.islandCoverArtEnabled);
    follow(settings.islandLyricsEnabled);
    follow(settings.islandLyricsServiceAddress);
    follow(settings.islandArtworkSearchAddress);
}

void IslandMusicSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    const bool nowPlaying = settings.islandNowPlayingEnabled.get();
    form.section();
    form.toggle("nowPlaying", localized("IslandMusicSettings", "Show What's Playing"),
                localized("IslandMusicSettings",
                          "While music plays, a small strip around the Island shows the song. "
                          "Point at it or click it for the details."),
                nowPlaying, [&settings](bool on) { settings.islandNowPlayingEnabled.set(on); });
    form.toggle(
        "coverArt", localized("IslandMusicSettings", "Find Cover Art Online"),
        fmt::format(fmt::runtime(localized(
                        "IslandMusicSettings",
                        "For songs whose player sends no cover, the cover is looked up on {}, "
                        "which sees the song's title and artist. Only while “Show What's "
                        "Playing” is on; songs with a cover of their own show it either way.")),
                    hostOf(settings.islandArtworkSearchAddress.get())),
        settings.islandCoverArtEnabled.get(),
        [&settings](bool on) { settings.islandCoverArtEnabled.set(on); }, nowPlaying);
    form.toggle(
        "lyrics", localized("IslandMusicSettings", "Synced Lyrics"),
        fmt::format(fmt::runtime(localized(
                        "IslandMusicSettings",
                        "Lyrics are looked up on {}, a free lyrics website. It sees the song's "
                        "name, artist, album and length, and which version of Korvane is asking "
                        "— nothing else.")),
                    hostOf(settings.islandLyricsServiceAddress.get())),
        settings.islandLyricsEnabled.get(),
        [&settings](bool on) { settings.islandLyricsEnabled.set(on); });
    // The players answer over the session bus, which asks no permission.
    allowedPermissionRow(form, "musicAccess", localized("IslandMusicSettings", "Music Access"));
}

}  // namespace korvane
