// Players that answer with more than a message should hold, or not at all, beside one that
// plays: as in the program, every adapter meets on the session bus of the environment, so the
// suite runs in a process of its own, whose session bus is the test's from the start.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/linux/dbus/mpris/media_players_mpris.h"
#include "platform/linux/dbus/single_instance_dbus.h"
#include "platform/linux/dbus/user_notifications_dbus.h"
#include "platform/testing/bus/mpris_player_stand_in.h"
#include "platform/testing/bus/notification_server.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

// Metadata of about 32 MB: four strings of 8 MB each.
QVariantMap hostileMetadata() {
    const QString huge(8 * 1024 * 1024, QLatin1Char('x'));
    return {{"mpris:trackid", QVariant::fromValue(QDBusObjectPath("/hostile/1"))},
            {"xesam:title", huge},
            {"xesam:album", huge},
            {"xesam:artist", QStringList{huge, huge}}};
}

TEST(MediaPlayersMprisHostileTest, AHostileAndASilentPlayerCostOnlyThemselves) {
    testing::PrivateSessionBus bus;  // the environment's session bus from here on
    ASSERT_FALSE(bus.address().empty());
    testing::coreApplication();
    testing::NotificationServer server(bus.address());
    ASSERT_TRUE(server.ready());
    testing::MprisPlayerStandIn good(bus.address(), "good");
    testing::MprisPlayerStandIn silent(bus.address(), "silent");
    testing::MprisPlayerStandIn hostile(bus.address(), "hostile");
    silent.setSilent(true);
    hostile.change("Metadata", hostileMetadata());
    good.setSong("/good/1", "First", "Artist", "Album", 200);
    for (const auto* player : {&good, &silent, &hostile})
        ASSERT_TRUE(player->ready() && bus.waitForOwner(player->busName()));

    MediaPlayersMpris players("");
    SingleInstanceDbus instance;
    UserNotificationsDbus notifications;
    const auto goodReport = [&]() -> std::optional<MediaPlayerReport> {
        for (const MediaPlayer& player : players.players())
            if (player.busName == good.busName())
                return player.report;
        return std::nullopt;
    };
    ASSERT_TRUE(testing::processEventsUntil(
        [&] { return goodReport() && goodReport()->title == "First"; }));

    // A flood of changes of that size, then one of the good player's.
    for (int i = 0; i < 3; ++i)
        hostile.change("Metadata", hostileMetadata());
    good.setSong("/good/2", "Second", "Artist", "Album", 200);
    EXPECT_TRUE(testing::processEventsUntil(
        [&] { return goodReport() && goodReport()->title == "Second"; }));
    std::optional<Result<MediaPlayerReport>> read;
    players.read(good.busName(), [&](Result<MediaPlayerReport> r) { read.emplace(std::move(r)); });
    ASSERT_TRUE(testing::processEventsUntil([&] { return read.has_value(); }));
    ASSERT_TRUE(read->ok()) << read->error().message;
    EXPECT_EQ((*read)->title, "Second");
    std::optional<Result<void>> sent;
    players.send(good.busName(), {.kind = MediaPlayerCommand::Kind::next},
                 [&](Result<void> r) { sent.emplace(std::move(r)); });
    ASSERT_TRUE(testing::processEventsUntil([&] { return sent.has_value(); }));
    EXPECT_TRUE(sent->ok());

    // The hostile player is left out; the silent one's calls wait on their own: a read of the
    // good player asked after one of the silent player is answered first.
    std::vector<std::string> listed;
    for (const MediaPlayer& player : players.players())
        listed.push_back(player.busName);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{good.busName(), silent.busName()}));
    std::vector<std::string> answered;
    for (const auto* player : {&silent, &good})
        players.read(player->busName(),
                     [&answered, name = player->busName()](auto) { answered.push_back(name); });
    ASSERT_TRUE(testing::processEventsUntil([&] { return answered.size() == 2; }));
    EXPECT_EQ(answered, (std::vector<std::string>{good.busName(), silent.busName()}));

    // The program's own use of the session bus goes on.
    ASSERT_TRUE(instance.join({.quitRequested = [] {}, .heldByOther = [](const auto&) {}}));
    EXPECT_TRUE(testing::processEventsUntil([&] { return instance.holdsName(); }));
    std::optional<Result<std::string>> posted;
    notifications.post({.title = "Still here"},
                       [&](Result<std::string> r) { posted.emplace(std::move(r)); });
    ASSERT_TRUE(testing::processEventsUntil([&] { return posted.has_value(); }));
    EXPECT_TRUE(posted->ok());
    ASSERT_EQ(server.notifies.size(), 1u);
    EXPECT_EQ(server.notifies.front().summary, "Still here");
}

}  // namespace
}  // namespace korvane::platform
