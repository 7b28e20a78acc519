// The media players' contract, over the sim and over MPRIS: a private session bus where players
// of the test's own start, play songs, take commands and quit.

#include <gtest/gtest.h>

#include <QDBusObjectPath>
#include <memory>
#include <optional>
#include <string>

#include "platform/linux/dbus/mpris/media_players_mpris.h"
#include "platform/media/media_players.h"
#include "platform/sim/media/media_players_sim.h"
#include "platform/testing/bus/mpris_player_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace media_players_contract {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    MediaPlayers& port() { return players; }
    std::string startPlayer(const std::string& name) {
        MediaPlayer player;
        player.busName = "org.mpris.MediaPlayer2." + name;
        player.identity = name;
        player.desktopEntry = name;
        player.canRaise = true;
        player.report.playbackStatus = "Stopped";
        player.report.loopStatus = "None";
        player.report.shuffle = false;
        player.report.volume = 0.5;
        player.report.position = 0;
        players.start(player);
        return player.busName;
    }
    void playSong(const std::string& busName, const std::string& title, double length,
                  double position) {
        for (MediaPlayer p : players.players()) {
            if (p.busName != busName)
                continue;
            p.report.trackId = "/org/korvane/track/1";
            p.report.title = title;
            p.report.artist = "Artist";
            p.report.album = "Album";
            p.report.length = length;
            p.report.position = position;
            p.report.playbackStatus = "Playing";
            players.report(busName, p.report);
        }
    }
    void quit(const std::string& busName) { players.quit(busName); }
    void givePlaylists(const std::string& busName, const std::vector<MediaPlaylist>& list) {
        players.playlistsOf[busName] = list;
        for (MediaPlayer p : players.players())
            if (p.busName == busName) {
                p.hasPlaylists = true;
                players.start(p);
            }
    }

    MediaPlayersSim players;
};

struct MprisBackend {
    static constexpr const char* kName = "Mpris";
    MprisBackend() {
        testing::coreApplication();
        if (bus_.address().empty())
            problem_ = "no private bus";
        else
            players_ = std::make_unique<MediaPlayersMpris>(bus_.address());
    }
    std::string problem() const { return problem_; }
    MediaPlayers& port() { return *players_; }
    std::string startPlayer(const std::string& name) {
        auto& player = standIns_.emplace_back(
            std::make_unique<testing::MprisPlayerStandIn>(bus_.address(), name));
        EXPECT_TRUE(player->ready() && bus_.waitForOwner(player->busName()));
        return player->busName();
    }
    void playSong(const std::string& busName, const std::string& title, double length,
                  double position) {
        for (auto& p : standIns_) {
            if (p->busName() != busName)
                continue;
            p->setPosition(position);
            p->setSong("/org/korvane/track/1", QString::fromStdString(title), "Artist", "Album",
                       length);
            p->setStatus("Playing");
        }
    }
    void quit(const std::string& busName) {
        for (auto& p : standIns_)
            if (p->busName() == busName)
                p->quit();
    }
    void givePlaylists(const std::string& busName, const std::vector<MediaPlaylist>& list) {
        std::vector<std::pair<QString, QString>> entries;
        for (const MediaPlaylist& playlist : list)
            entries.emplace_back(QString::fromStdString(playlist.id),
                                 QString::fromStdString(playlist.name));
        for (auto& p : standIns_)
            if (p->busName() == busName)
                p->setPlaylists(entries);
    }

private:
    std::string problem_;
    testing::PrivateSessionBus bus_;
    std::unique_ptr<MediaPlayersMpris> players_;
    std::vector<std::unique_ptr<testing::MprisPlayerStandIn>> standIns_;
};

template <class Backend>
class MediaPlayersContractTest : public testing::PortContractTest<Backend> {
protected:
    const MediaPlayer* listed(const std::string& busName) {
        listed_ = this->port().players();
        for (const MediaPlayer& p : listed_)
            if (p.busName == busName)
                return &p;
        return nullptr;
    }
    bool waitFor(auto condition) { return testing::processEventsUntil(condition); }

    Result<MediaPlayerReport> read(const std::string& busName) {
        std::optional<Result<MediaPlayerReport>> answer;
        this->port().read(busName, [&](Result<MediaPlayerReport> r) { answer.emplace(r); });
        waitFor([&] { return answer.has_value(); });
        if (!answer)
            return fail("test", "no answer");
        return *answer;
    }
    Result<std::vector<MediaPlaylist>> playlists(const std::string& busName) {
        std::optional<Result<std::vector<MediaPlaylist>>> answer;
        this->port().playlists(busName,
                               [&](Result<std::vector<MediaPlaylist>> r) { answer.emplace(r); });
        waitFor([&] { return answer.has_value(); });
        if (!answer)
            return fail("test", "no answer");
        return *answer;
    }
    Result<void> send(const std::string& busName, MediaPlayerCommand command) {
        std::optional<Result<void>> answer;
        this->port().send(busName, command, [&](Result<void> r) { answer.emplace(r); });
        waitFor([&] { return answer.has_value(); });
        if (!answer)
            return fail("test", "no answer");
        return *answer;
    }

    std::vector<MediaPlayer> listed_;
};

using Backends = ::testing::Types<SimBackend, MprisBackend>;
TYPED_TEST_SUITE(MediaPlayersContractTest, Backends, testing::BackendNames);

TYPED_TEST(MediaPlayersContractTest, FollowsAPlayerFromItsStartToItsQuit) {
    std::vector<std::string> changes;
    const Subscription watching =
        this->port().observe([&](const std::string& name) { changes.push_back(name); });
    EXPECT_TRUE(this->port().players().empty());

    const std::string name = this->backend().startPlayer("korvanetest");
    ASSERT_TRUE(this->waitFor([&] {
        const MediaPlayer* p = this->listed(name);
        return p && p->identity == "korvanetest" && p->report.playbackStatus == "Stopped";
    }));
    const MediaPlayer* player = this->listed(name);
    EXPECT_EQ(player->desktopEntry, "korvanetest");
    EXPECT_TRUE(player->canRaise);
    EXPECT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), name);

    this->backend().playSong(name, "First Song", 200, 12);
    ASSERT_TRUE(this->waitFor([&] {
        const MediaPlayer* p = this->listed(name);
        return p && p->report.title == "First Song" && p->report.playbackStatus == "Playing";
    }));
    player = this->listed(name);
    EXPECT_EQ(player->report.artist, "Artist");
    EXPECT_EQ(player->report.album, "Album");
    EXPECT_EQ(player->report.length, 200.0);
    EXPECT_EQ(player->report.trackId, "/org/korvane/track/1");
    // The list leaves the position out: only a fresh read has it.
    EXPECT_EQ(player->report.position, std::nullopt);
    const Result<MediaPlayerReport> fresh = this->read(name);
    ASSERT_TRUE(fresh.ok()) << fresh.error().message;
    EXPECT_EQ(fresh->position, 12.0);
    EXPECT_EQ(fresh->title, "First Song");

    changes.clear();
    this->backend().quit(name);
    ASSERT_TRUE(this->waitFor([&] { return this->listed(name) == nullptr; }));
    EXPECT_FALSE(changes.empty());
    EXPECT_FALSE(this->read(name).ok());
    EXPECT_FALSE(this->send(name, {.kind = MediaPlayerCommand::Kind::next}).ok());
}

TYPED_TEST(MediaPlayersContractTest, CommandsReachThePlayerAndItsAnswerShows) {
    const std::string name = this->backend().startPlayer("commanded");
    this->backend().playSong(name, "Song", 300, 30);
    ASSERT_TRUE(this->waitFor([&] {
        const MediaPlayer* p = this->listed(name);
        return p && p->report.playbackStatus == "Playing";
    }));
    using Kind = MediaPlayerCommand::Kind;
    ASSERT_TRUE(this->send(name, {.kind = Kind::playPause}).ok());
    EXPECT_TRUE(this->waitFor([&] {
        const MediaPlayer* p = this->listed(name);
        return p && p->report.playbackStatus == "Paused";
    }));
    ASSERT_TRUE(this->send(name, {.kind = Kind::setVolume, .volume = 0.8}).ok());
    ASSERT_TRUE(this->send(name, {.kind = Kind::setShuffle, .on = true}).ok());
    ASSERT_TRUE(this->send(name, {.kind = Kind::setLoop, .loop = "Playlist"}).ok());
    ASSERT_TRUE(this->waitFor([&] {
        const MediaPlayer* p = this->listed(name);
        return p && p->report.volume == 0.8 && p->report.shuffle == true &&
               p->report.loopStatus == "Playlist";
    }));
    ASSERT_TRUE(
        this->send(name,
                   {.kind = Kind::setPosition, .seconds = 95, .trackId = "/org/korvane/track/1"})
            .ok());
    const Result<MediaPlayerReport> moved = this->read(name);
    ASSERT_TRUE(moved.ok());
    EXPECT_EQ(moved->position, 95.0);
    ASSERT_TRUE(this->send(name, {.kind = Kind::seek, .seconds = -15}).ok());
    EXPECT_EQ(this->read(name)->position, 80.0);
    EXPECT_TRUE(this->send(name, {.kind = Kind::next}).ok());
    EXPECT_TRUE(this->send(name, {.kind = Kind::raise}).ok());
}

// A player that lists playlists says so, lists them in its own order and plays the one asked
// for; one without lists none, and a playlist it does not have is refused.
TYPED_TEST(MediaPlayersContractTest, APlayersPlaylistsAreListedAndPlayed) {
    const std::string plain = this->backend().startPlayer("plain");
    const std::string lists = this->backend().startPlayer("lists");
    ASSERT_TRUE(this->waitFor([&] {
        const MediaPlayer* a = this->listed(plain);
        const bool plainSeen = a && a->identity == "plain";
        const MediaPlayer* b = this->listed(lists);
        return plainSeen && b && b->identity == "lists";
    }));
    EXPECT_FALSE(this->listed(plain)->hasPlaylists);
    EXPECT_FALSE(this->playlists(plain).ok());

    const std::vector<MediaPlaylist> shelf{{"/org/korvane/playlist/7", "Road Trip"},
                                           {"/org/korvane/playlist/2", "Focus"},
                                           {"/org/korvane/playlist/9", "Évening"}};
    this->backend().givePlaylists(lists, shelf);
    ASSERT_TRUE(this->waitFor([&] {
        const MediaPlayer* p = this->listed(lists);
        return p && p->hasPlaylists;
    }));
    const auto listed = this->playlists(lists);
    ASSERT_TRUE(listed.ok()) << listed.error().message;
    EXPECT_EQ(*listed, shelf);

    using Kind = MediaPlayerCommand::Kind;
    ASSERT_TRUE(
        this->send(lists, {.kind = Kind::playPlaylist, .playlistId = "/org/korvane/playlist/2"})
            .ok());
    EXPECT_TRUE(this->waitFor([&] {
        const MediaPlayer* p = this->listed(lists);
        return p && p->report.playbackStatus == "Playing";
    }));
    EXPECT_FALSE(
        this->send(lists, {.kind = Kind::playPlaylist, .playlistId = "/org/korvane/playlist/404"})
            .ok());
    EXPECT_FALSE(this->send(lists, {.kind = Kind::playPlaylist, .playlistId = "no path"}).ok());
}

TYPED_TEST(MediaPlayersContractTest, PlayersAreListedInTheOrderTheyStarted) {
    const std::string first = this->backend().startPlayer("first");
    const std::string second = this->backend().startPlayer("second");
    ASSERT_TRUE(this->waitFor([&] { return this->port().players().size() == 2; }));
    const auto players = this->port().players();
    EXPECT_EQ(players[0].busName, first);
    EXPECT_EQ(players[1].busName, second);
}

}  // namespace media_players_contract
}  // namespace korvane::platform
