#include "platform/linux/dbus/mpris/mpris_report.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QStringList>
#include <cmath>

#include "core/text/utf8_sequence.h"

namespace korvane::platform::mpris {
namespace {

std::string cutText(std::string text) {
    text.resize(utf8PrefixLength(text, kMaxTextBytes));
    return text;
}

std::string text(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QString)
        return cutText(value.toString().toStdString());
    return {};
}

// An id or an address: whole, or absent when it is too long to be one.
std::string address(std::string text) {
    return text.size() <= kMaxAddressBytes ? text : std::string();
}

std::optional<bool> flag(const QVariant& value) {
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool();
    return std::nullopt;
}

bool flagOr(const QVariantMap& map, const char* key, bool fallback) {
    return flag(map.value(QString::fromLatin1(key))).value_or(fallback);
}

std::string objectPath(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return address(value.value<QDBusObjectPath>().path().toStdString());
    if (value.metaType().id() == QMetaType::QString)
        return address(value.toString().toStdString());
    return {};
}

// xesam:artist is a list of names; a player that sends one plain name is read as well.
std::string names(const QVariant& value) {
    QStringList list;
    if (value.metaType().id() == QMetaType::QStringList) {
        list = value.toStringList();
    } else if (value.metaType().id() == QMetaType::QString) {
        list = {value.toString()};
    } else if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("as"))
            list = qdbus_cast<QStringList>(argument);
    }
    list.removeAll(QString());
    if (list.size() > kMostArtists)
        list.resize(kMostArtists);
    return cutText(list.join(QStringLiteral(", ")).toStdString());
}

std::optional<double> microsecondsAsSeconds(const QVariant& value) {
    if (const auto micros = number(value))
        return *micros / 1e6;
    return std::nullopt;
}

}  // namespace

std::optional<double> number(const QVariant& value) {
    double result = 0;
    switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::Double:
            result = value.toDouble();
            break;
        default:
            return std::nullopt;
    }
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

QVariantMap propertyMap(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QVariantMap)
        return value.toMap();
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("a{sv}"))
            return qdbus_cast<QVariantMap>(argument);
    }
    return {};
}

MediaPlayerReport playerReport(const QVariantMap& player) {
    MediaPlayerReport r;
    r.playbackStatus = text(player.value(QStringLiteral("PlaybackStatus")));
    r.loopStatus = text(player.value(QStringLiteral("LoopStatus")));
    r.shuffle = flag(player.value(QStringLiteral("Shuffle")));
    r.volume = number(player.value(QStringLiteral("Volume")));
    r.position = microsecondsAsSeconds(player.value(QStringLiteral("Position")));
    r.canControl = flagOr(player, "CanControl", false);
    r.canPlay = flagOr(player, "CanPlay", false);
    r.canPause = flagOr(player, "CanPause", false);
    r.canGoNext = flagOr(player, "CanGoNext", false);
    r.canGoPrevious = flagOr(player, "CanGoPrevious", false);
    r.canSeek = flagOr(player, "CanSeek", false);

    const QVariantMap metadata = propertyMap(player.value(QStringLiteral("Metadata")));
    r.trackId = objectPath(metadata.value(QStringLiteral("mpris:trackid")));
    r.title = text(metadata.value(QStringLiteral("xesam:title")));
    r.artist = names(metadata.value(QStringLiteral("xesam:artist")));
    r.album = text(metadata.value(QStringLiteral("xesam:album")));
    r.length = microsecondsAsSeconds(metadata.value(QStringLiteral("mpris:length")));
    const QVariant art = metadata.value(QStringLiteral("mpris:artUrl"));
    if (art.metaType().id() == QMetaType::QString)
        r.artUrl = address(art.toString().toStdString());
    return r;
}

void readRoot(const QVariantMap& root, MediaPlayer& into) {
    into.identity = text(root.value(QStringLiteral("Identity")));
    into.desktopEntry = text(root.value(QStringLiteral("DesktopEntry")));
    into.canRaise = flagOr(root, "CanRaise", false);
}

QString playlistOrdering(const QVariantMap& playlists) {
    const QVariant orderings = playlists.value(QStringLiteral("Orderings"));
    QStringList list;
    if (orderings.metaType().id() == QMetaType::QStringList) {
        list = orderings.toStringList();
    } else if (orderings.metaType() == QMetaType::fromType<QDBusArgument>()) {
        const auto argument = orderings.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("as"))
            list = qdbus_cast<QStringList>(argument);
    }
    list.removeAll(QString());
    return list.isEmpty() ? QStringLiteral("Alphabetical") : list.first();
}

std::optional<std::vector<MediaPlaylist>> playlistList(const QVariant& answer, std::size_t most) {
    if (answer.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const auto argument = answer.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("a(oss)"))
        return std::nullopt;
    std::vector<MediaPlaylist> list;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusObjectPath id;
        QString name;
        QString icon;
        argument.beginStructure();
        argument >> id >> name >> icon;
        argument.endStructure();
        MediaPlaylist playlist{address(id.path().toStdString()), cutText(name.toStdString())};
        if (list.size() < most && !playlist.id.empty() && !playlist.name.empty())
            list.push_back(std::move(playlist));
    }
    argument.endArray();
    return list;
}

}  // namespace korvane::platform::mpris
