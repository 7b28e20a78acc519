// What is MPRIS's own in following players: the number types and wrong types players send,
// invalidated keys, signals from a sender that does not own the player, a player that never
// answers and one that floods its signals, and the order and type of the playlists asked for.

#include "platform/linux/dbus/mpris/media_players_mpris.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <optional>

#include "platform/linux/dbus/mpris/mpris_report.h"
#include "platform/testing/bus/mpris_player_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

TEST(MprisReport, ReadsLengthsOfEveryNumberTypeAndSkipsWrongTypes) {
    const struct {
        QVariant length;
        std::optional<double> seconds;
    } cases[] = {
        {QVariant::fromValue(qlonglong(200'000'000)), 200.0},
        {QVariant::fromValue(qulonglong(200'000'000)), 200.0},
        {QVariant::fromValue(int(5'000'000)), 5.0},
        {QVariant::fromValue(double(1.5e6)), 1.5},
        {QVariant::fromValue(QString("200")), std::nullopt},
        {QVariant::fromValue(true), std::nullopt},
        {QVariant::fromValue(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
        {QVariant(), std::nullopt},
    };
    for (const auto& c : cases) {
        const QVariantMap player{{"Metadata", QVariantMap{{"mpris:length", c.length}}}};
        EXPECT_EQ(mpris::playerReport(player).length, c.seconds) << c.length.typeName();
    }

    const QVariantMap wrong{{"PlaybackStatus", 7},
                            {"Shuffle", QString("yes")},
                            {"Volume", QString("loud")},
                            {"Metadata", QString("not a map")}};
    const MediaPlayerReport report = mpris::playerReport(wrong);
    EXPECT_EQ(report.playbackStatus, "");
    EXPECT_EQ(report.shuffle, std::nullopt);
    EXPECT_EQ(report.volume, std::nullopt);
    EXPECT_EQ(report.title, "");

    const QVariantMap plainArtist{
        {"Metadata", QVariantMap{{"xesam:artist", QString("One")}, {"xesam:title", 3}}}};
    EXPECT_EQ(mpris::playerReport(plainArtist).artist, "One");
    EXPECT_EQ(mpris::playerReport(plainArtist).title, "");
}

TEST(MprisReport, BoundsWhatAPlayerHandsOver) {
    QString title;
    for (int i = 0; i < 3000; ++i)
        title += QChar(0x00E9);  // é, two bytes each
    QStringList artists;
    for (int i = 0; i < 100; ++i)
        artists << QStringLiteral("Artist %1").arg(i);
    const QString longAddress = QStringLiteral("file:///") + QString(9000, QLatin1Char('a'));
    const QVariantMap player{
        {"Metadata", QVariantMap{{"xesam:title", title},
                                 {"xesam:artist", artists},
                                 {"mpris:artUrl", longAddress},
                                 {"mpris:trackid", QVariant::fromValue(QDBusObjectPath(
                                                       "/" + QString(9000, QLatin1Char('t'))))}}}};
    const MediaPlayerReport report = mpris::playerReport(player);
    EXPECT_EQ(report.title.size(), mpris::kMaxTextBytes) << "2048 whole characters";
    EXPECT_EQ(report.title.substr(0, 2), "\xC3\xA9");
    EXPECT_EQ(report.artist.rfind("Artist 15"), report.artist.size() - 9) << "16 names";
    EXPECT_EQ(report.artUrl, "") << "a cut address would name another file";
    EXPECT_EQ(report.trackId, "");
}

class MediaPlayersMprisTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::coreApplication();
        ASSERT_FALSE(bus.address().empty());
        player = std::make_unique<testing::MprisPlayerStandIn>(bus.address(), "stand");
        ASSERT_TRUE(player->ready() && bus.waitForOwner(player->busName()));
        players = std::make_unique<MediaPlayersMpris>(bus.address());
        // Listed, its owner known and both of its property sets read: no call is left out.
        ASSERT_TRUE(testing::processEventsUntil([&] {
            const auto all = players->players();
            return !all.empty() && all.front().identity == "stand" &&
                   all.front().report.playbackStatus == "Stopped";
        }));
    }
    MediaPlayerReport listed() {
        const auto all = players->players();
        return all.empty() ? MediaPlayerReport{} : all.front().report;
    }

    testing::PrivateSessionBus bus;
    std::unique_ptr<testing::MprisPlayerStandIn> player;
    std::unique_ptr<MediaPlayersMpris> players;
};

TEST_F(MediaPlayersMprisTest, AnInvalidatedKeyIsAskedForAndMergedWithTheRest) {
    player->setSong("/t/1", "Kept", "A", "B", 100);
    ASSERT_TRUE(testing::processEventsUntil([&] { return listed().title == "Kept"; }));
    player->invalidate("PlaybackStatus", QString("Playing"));
    ASSERT_TRUE(testing::processEventsUntil([&] { return listed().playbackStatus == "Playing"; }));
    EXPECT_EQ(listed().title, "Kept");
}

TEST_F(MediaPlayersMprisTest, OnlyThePlayersOwnerSpeaksForIt) {
    QDBusConnection other =
        QDBusConnection::connectToBus(QString::fromStdString(bus.address()), "mpris-impostor");
    auto forged = QDBusMessage::createSignal(
        "/org/mpris/MediaPlayer2", "org.freedesktop.DBus.Properties", "PropertiesChanged");
    forged << QString("org.mpris.MediaPlayer2.Player")
           << QVariantMap{{"PlaybackStatus", QString("Playing")}} << QStringList();
    other.send(forged);
    // A real change after the forged one: once it shows, the forged one was seen and ignored.
    player->change("Volume", 0.25);
    ASSERT_TRUE(testing::processEventsUntil([&] { return listed().volume == 0.25; }));
    EXPECT_EQ(listed().playbackStatus, "Stopped");
    QDBusConnection::disconnectFromBus("mpris-impostor");
}

TEST_F(MediaPlayersMprisTest, APlayerThatNeverAnswersFailsWithinTheLimit) {
    player->setSilent(true);
    std::optional<Result<MediaPlayerReport>> answer;
    players->read(player->busName(), [&](Result<MediaPlayerReport> r) { answer.emplace(r); });
    // The call's own limit (2 s) ends it, long before the bus's (25 s), however loaded the
    // machine.
    ASSERT_TRUE(testing::processEventsUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->ok());
}

// The playlists are asked for in the player's own first ordering; an answer of another type
// than GetPlaylists' lists nothing.
TEST_F(MediaPlayersMprisTest, PlaylistsComeInThePlayersOwnOrdering) {
    player->setPlaylists({{"/p/1", "Mine"}, {"/p/2", "Also"}});
    ASSERT_TRUE(testing::processEventsUntil([&] {
        const auto all = players->players();
        return !all.empty() && all.front().hasPlaylists;
    }));
    std::optional<Result<std::vector<MediaPlaylist>>> answer;
    players->playlists(player->busName(),
                       [&](Result<std::vector<MediaPlaylist>> r) { answer.emplace(r); });
    ASSERT_TRUE(testing::processEventsUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(answer->ok());
    EXPECT_EQ((*answer)->size(), 2u);
    EXPECT_EQ(player->orderingsAsked(), QStringList{"UserDefined"});

    EXPECT_EQ(mpris::playlistList(QVariant::fromValue(QStringList{"/p/1"}), 10), std::nullopt);
    EXPECT_EQ(mpris::playlistOrdering({}), "Alphabetical");
}

TEST_F(MediaPlayersMprisTest, AFloodOfSignalsEndsWithTheLastValue) {
    int changes = 0;
    const Subscription watching = players->observe([&](const std::string&) { ++changes; });
    for (int i = 1; i <= 100; ++i)
        player->change("Volume", i / 100.0);
    ASSERT_TRUE(testing::processEventsUntil([&] { return listed().volume == 1.0; }));
    EXPECT_GE(changes, 1);
}

}  // namespace
}  // namespace korvane::platform
