// The song's artwork as the now-playing service shows it: read from the address its player gives
// (a file, or a web address on a loopback server), scaled, tinted, remembered, and refused when
// it is unsafe or too large.

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

#include "core/http/http_client.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/event_deadline.h"
#include "core/testing/loopback_http_server.h"
#include "core/testing/run_queue_until.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/media/media_players_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "tools/music/artwork_catalog.h"
#include "tools/music/artwork_fetcher.h"
#include "tools/music/media_player_now_playing_service.h"

namespace korvane {
namespace {

using platform::PictureCodecSim;

class NowPlayingArtworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server().Get("/cover", [this](const httplib::Request&, httplib::Response& response) {
            {
                std::lock_guard guard(mutex);
                ++webRequests;
            }
            response.set_content(PictureCodecSim::picture({1200, 600}), "image/png");
        });
        server.server().Get(
            "/search", [this](const httplib::Request& request, httplib::Response& response) {
                {
                    std::lock_guard guard(mutex);
                    searches.push_back(request.get_param_value("term"));
                }
                response.set_content(R"({"results":[{"trackName":"Other","artworkUrl100":"x"},)"
                                     R"({"trackName":"blue hour ","artistName":"Lumen & Kite",)"
                                     R"("artworkUrl100":")" +
                                         server.url("/art/100x100bb.jpg") + R"("}]})",
                                     "application/json");
            });
        server.server().Get(
            "/art/600x600bb.jpg", [](const httplib::Request&, httplib::Response& response) {
                response.set_content(PictureCodecSim::picture({600, 600}), "image/jpeg");
            });
        server.server().Get("/elsewhere", [](const httplib::Request&, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", "http://example.invalid/cover");
        });
        platform::MediaPlayer player;
        player.busName = kName;
        player.report.playbackStatus = "Playing";
        players.start(player);
        service.activate();
    }

    std::string file(const std::string& name, const std::string& bytes) {
        const auto path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return "file://" + path.string();
    }
    void play(const std::string& title, const std::string& artUrl) {
        platform::MediaPlayerReport report;
        report.playbackStatus = "Playing";
        report.title = title;
        report.artist = "Lumen";
        report.length = 200;
        report.artUrl = artUrl;
        players.report(kName, report);
    }
    bool showsArtwork() {
        return testing::runQueueUntil(queue, [&] { return service.artwork.get() != nullptr; });
    }
    // Lets the work queue finish whatever was asked, then the main queue take its answers.
    void settle() {
        work.waitForQueuedTasks(korvane::testing::kEventDeadline);
        queue.runPending();
    }

    const std::string kName = "org.mpris.MediaPlayer2.player";
    testing::TempFolder folder;
    testing::LoopbackHttpServer server;
    std::mutex mutex;
    int webRequests = 0;
    std::vector<std::string> searches;
    bool catalogueAllowed = false;
    ManualScheduler queue;
    HttpClient http;
    SerialQueue work{"artwork-test"};
    PictureCodecSim codec;
    ArtworkFetcher fetcher{http, codec, work, queue};
    platform::MediaPlayersSim players;
    MediaPlayerNowPlayingService service{
        players, queue, [] { return std::string(); },
        NowPlayingLookups{.artwork = &fetcher,
                          .artworkCatalogue = [this]() -> std::optional<std::string> {
                              if (!catalogueAllowed)
                                  return std::nullopt;
                              return server.url("");
                          }}};
};

TEST_F(NowPlayingArtworkTest, AFilesPictureShowsScaledWithItsAccent) {
    play("Blue Hour", file("cover", PictureCodecSim::picture({1000, 500})));
    ASSERT_TRUE(showsArtwork());
    const auto& artwork = *service.artwork.get();
    EXPECT_EQ(artwork.width, 600);
    EXPECT_EQ(artwork.height, 300);
    EXPECT_EQ(PictureCodecSim::sizeOfRendition(artwork.png), (platform::PictureSize{600, 300}));
    // The sim's one pixel is black: grey at the least brightness.
    ASSERT_TRUE(artwork.accent);
    EXPECT_NEAR(artwork.accent->red, 0.78, 1e-9);
    EXPECT_EQ(artwork.accent->red, artwork.accent->blue);
}

TEST_F(NowPlayingArtworkTest, AWebPictureIsFetchedOnceAndRememberedForItsSong) {
    play("Blue Hour", server.url("/cover"));
    ASSERT_TRUE(showsArtwork());
    play("Other", "");
    settle();
    EXPECT_EQ(service.artwork.get(), nullptr);
    play("Blue Hour", server.url("/cover"));
    EXPECT_NE(service.artwork.get(), nullptr);  // at once, from memory
    std::lock_guard guard(mutex);
    EXPECT_EQ(webRequests, 1);
}

TEST_F(NowPlayingArtworkTest, UnsafeOrHugePicturesShowNothingAndAreNotAskedAgain) {
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"20,000 pixels a side", file("huge", PictureCodecSim::picture({20000, 20000}))},
        {"no picture", file("text", "just text")},
        {"a folder", "file://" + folder.path().string()},
        {"a file that is not there", "file:///nowhere/cover.png"},
        {"plain http elsewhere", "http://example.invalid/cover"},
        {"a redirect to plain http", server.url("/elsewhere")},
        {"another scheme", "ftp://example.invalid/cover"},
    };
    int n = 0;
    for (const auto& [what, address] : refused) {
        SCOPED_TRACE(what);
        play("Song " + std::to_string(n++), address);
        settle();
        EXPECT_EQ(service.artwork.get(), nullptr);
        // The service's next read of the same song asks for nothing again.
        const std::size_t rendersBefore = codec.rendersForTest();
        service.refresh();
        settle();
        EXPECT_EQ(codec.rendersForTest(), rendersBefore);
    }
}

TEST_F(NowPlayingArtworkTest, ALatePictureOfAnEarlierSongIsDropped) {
    play("First", server.url("/cover"));
    play("Second", "");
    settle();
    EXPECT_EQ(service.artwork.get(), nullptr);
    play("Second", file("second", PictureCodecSim::picture({64, 64})));
    ASSERT_TRUE(showsArtwork());
    EXPECT_EQ(service.artwork.get()->width, 64);
}

TEST_F(NowPlayingArtworkTest, ASongWithoutArtworkIsLookedUpInTheCatalogueOnceWhileAllowed) {
    play("Blue Hour", "");  // looking up is off
    settle();
    EXPECT_EQ(service.artwork.get(), nullptr);
    catalogueAllowed = true;
    service.refresh();
    ASSERT_TRUE(showsArtwork());
    EXPECT_EQ(service.artwork.get()->width, 600);
    play("Unknown", "");
    settle();
    service.refresh();
    settle();
    EXPECT_EQ(service.artwork.get(), nullptr);
    std::lock_guard guard(mutex);
    EXPECT_EQ(searches, (std::vector<std::string>{"Lumen Blue Hour", "Lumen Unknown"}))
        << "a song the catalogue has no artwork for is not asked again";
}

TEST(ArtworkCatalog, ChoosesTheFittingResult) {
    const auto result = [](const char* title, const char* artist, const char* album,
                           std::optional<double> millis, bool artwork = true) {
        CatalogSong song;
        song.trackName = title;
        if (artist)
            song.artistName = artist;
        if (album)
            song.collectionName = album;
        song.trackTimeMillis = millis;
        if (artwork)
            song.artworkUrl100 = std::string("https://a/") + title;
        return song;
    };
    const NowPlayingTrack track{"Café ", "Lumén feat. Kite", "Dusk", 200.0};
    const auto nearest = result("cafe", "Lumen", "Other", 202'000);
    const auto far = result("CAFE", "lumen", "Other", 240'000);
    EXPECT_EQ(bestCatalogMatch({far, nearest}, track), nearest);
    EXPECT_EQ(bestCatalogMatch({nearest, result("cafe", "Lumen", "dusk", 600'000)}, track)
                  ->collectionName,
              "dusk");
    EXPECT_EQ(bestCatalogMatch({result("cafe", "Lumen", nullptr, 200'000, false)}, track),
              std::nullopt);
    EXPECT_EQ(bestCatalogMatch({result("cafe", nullptr, nullptr, 200'000)}, track), std::nullopt);
    EXPECT_EQ(bestCatalogMatch({result("Tea", "Lumen", nullptr, 200'000)}, track), std::nullopt);
    EXPECT_TRUE(bestCatalogMatch({result("cafe", nullptr, nullptr, 1)},
                                 NowPlayingTrack{"Cafe", "", "", std::nullopt}));

    EXPECT_EQ(largeArtworkAddress("https://a/100x100bb.jpg"), "https://a/600x600bb.jpg");
    EXPECT_EQ(artworkSearchUrl("https://s", {"T", "", "", {}}, "US"),
              "https://s/search?term=%20T&media=music&entity=song&limit=10&country=us");
    EXPECT_EQ(artworkSearchUrl("https://s", {"T", "A", "", {}}, "419"),
              "https://s/search?term=A%20T&media=music&entity=song&limit=10");
    EXPECT_FALSE(parseCatalogResults(R"({"resultCount":0})").ok());
    EXPECT_FALSE(parseCatalogResults(R"({"results":[{"trackName":3}]})").ok());
}

TEST(MusicAccent, KeepsTheHueWithinTheSaturationAndBrightnessBounds) {
    const MusicAccent red = musicAccentOf(255, 0, 0);
    EXPECT_NEAR(red.red, 1.0, 1e-9);
    EXPECT_NEAR(red.green, 0.45, 1e-9);  // saturation 0.55 at brightness 1
    EXPECT_NEAR(red.blue, 0.45, 1e-9);
    const MusicAccent dark = musicAccentOf(0, 0, 40);
    EXPECT_NEAR(dark.blue, 0.78, 1e-9);
    EXPECT_NEAR(dark.red, 0.78 * 0.45, 1e-9);
    const MusicAccent black = musicAccentOf(0, 0, 0);
    EXPECT_EQ(black, (MusicAccent{0.78, 0.78, 0.78}));
}

}  // namespace
}  // namespace korvane
