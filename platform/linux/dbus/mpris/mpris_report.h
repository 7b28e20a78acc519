#pragma once

// Reading what an MPRIS player sends (org.mpris.MediaPlayer2, its .Player and .Playlists
// interfaces) into the port's values: property maps as GetAll and PropertiesChanged carry them,
// the metadata map, the playlists listed, and numbers of any D-Bus number type. A value of another
// type than MPRIS gives it counts as absent; nothing here fails. What a player may hand over is
// bounded: a text is cut at kMaxTextBytes (where a character ends), the artists at kMostArtists
// names, and an id or artwork address longer than kMaxAddressBytes counts as absent (a cut address
// would name something else). Main thread or any, pure.

#include <QVariant>
#include <QVariantMap>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/media/media_players.h"

namespace korvane::platform::mpris {

inline constexpr const char* kPrefix = "org.mpris.MediaPlayer2.";
inline constexpr const char* kPath = "/org/mpris/MediaPlayer2";
inline constexpr const char* kRootInterface = "org.mpris.MediaPlayer2";
inline constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";
inline constexpr const char* kPlaylistsInterface = "org.mpris.MediaPlayer2.Playlists";
// Every call to a player waits at most this long for its answer.
inline constexpr int kCallTimeoutMs = 2000;
// The largest message taken from a player: far above a real player's properties, artwork
// addresses and lyrics included. A larger one ends that player's connection.
inline constexpr long kMaxMessageBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxTextBytes = 4096;
inline constexpr std::size_t kMaxAddressBytes = 8192;
inline constexpr qsizetype kMostArtists = 16;

// A number of any D-Bus number type (int32, int64, uint64, double, ...); none for anything else
// and for a value that is no finite number.
std::optional<double> number(const QVariant& value);

// A map as D-Bus delivers one (a QVariantMap, or still marshalled); empty for anything else.
QVariantMap propertyMap(const QVariant& value);

// The .Player interface's properties (merged from GetAll and PropertiesChanged) as a report.
// Position and length, in microseconds on the bus, become seconds.
MediaPlayerReport playerReport(const QVariantMap& player);

// The root interface's properties: its identity, desktop entry and whether it can raise.
void readRoot(const QVariantMap& root, MediaPlayer& into);

// The order a player is asked to list its playlists in: the first of the orderings its
// Playlists interface names (its own), else "Alphabetical", which every player offers.
QString playlistOrdering(const QVariantMap& playlists);

// GetPlaylists' answer, a(oss) of id, name and icon, as playlists in its order, at most `most`;
// an entry without an id or a name is left out, a name cut as texts are. None when the answer
// has another type.
std::optional<std::vector<MediaPlaylist>> playlistList(const QVariant& answer, std::size_t most);

}  // namespace korvane::platform::mpris
