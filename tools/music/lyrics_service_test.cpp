#include "tools/music/lyrics_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "core/http/http_client.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/loopback_http_server.h"
#include "core/testing/run_queue_until.h"

namespace korvane {
namespace {

using LyricsKind = LyricsStatus::Kind;

NowPlayingTrack lyricsSong(const std::string& title, std::optional<double> length = 200.0,
                           const std::string& artist = "Lumen") {
    return {.title = title, .artist = artist, .album = "Dusk", .duration = length};
}

// A stand-in of the lyrics service on loopback: each path answers what the test set, and every
// request is recorded with its path and query.
class LyricsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server().Get("/api/get",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                record("get", request);
                                respond(getAnswer, response);
                            });
        server.server().Get("/api/search",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                record("search", request);
                                respond(searchAnswer, response);
                            });
    }

    struct Answer {
        int status = 200;
        std::string body;
        bool hang = false;
    };
    // Takes the answer as it stands when the request comes.
    void respond(Answer answer, httplib::Response& response) {
        if (answer.hang)
            server.waitForRelease();
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    }
    void record(const std::string& path, const httplib::Request& request) {
        std::lock_guard guard(mutex);
        requests.push_back(path + " " + request.get_param_value("track_name") + " " +
                           request.get_param_value("duration"));
        userAgent = request.get_header_value("User-Agent");
    }
    std::size_t requestCount() {
        std::lock_guard guard(mutex);
        return requests.size();
    }
    bool settlesAt(LyricsKind kind) {
        return testing::runQueueUntil(queue, [&] { return service.status.get().kind == kind; });
    }

    testing::LoopbackHttpServer server;
    std::mutex mutex;
    std::vector<std::string> requests;
    std::string userAgent;
    Answer getAnswer{404, ""};
    Answer searchAnswer{200, "[]"};

    ManualScheduler queue;
    HttpClient http;
    SerialQueue work{"lyrics-test"};
    LyricsService service{http, work, queue, [this] {
                              return LyricsEndpoint{server.url(""), "Korvane/2.1 (example)"};
                          }};
};

constexpr const char* kSyncedLyricsReply = R"({"syncedLyrics":"[00:01.00]One\n[00:02.00]Two"})";

TEST_F(LyricsServiceTest, FindsSyncedLyricsAndRemembersThemWithoutAnotherRequest) {
    EXPECT_EQ(service.status.get().kind, LyricsKind::needsConsent);
    getAnswer = {200, kSyncedLyricsReply};
    service.load(lyricsSong("Blue Hour", 199.5), true, false);
    EXPECT_EQ(service.status.get().kind, LyricsKind::loading);
    ASSERT_TRUE(settlesAt(LyricsKind::synced));
    EXPECT_EQ(service.status.get().lines, (std::vector<LyricLine>{{1.0, "One"}, {2.0, "Two"}}));
    EXPECT_EQ(requests, std::vector<std::string>{"get Blue Hour 200"});
    EXPECT_EQ(userAgent, "Korvane/2.1 (example)");

    // The same song again, in hand or back from another song: no request.
    service.load(lyricsSong("Blue Hour", 199.5), true, false);
    service.load(std::nullopt, true, false);
    EXPECT_EQ(service.status.get().kind, LyricsKind::idle);
    service.load(lyricsSong("Blue Hour", 199.5), true, false);
    EXPECT_EQ(service.status.get().kind, LyricsKind::synced);
    EXPECT_EQ(requestCount(), 1u);

    // Without consent even a remembered song shows the consent prompt.
    service.load(lyricsSong("Blue Hour", 199.5), false, false);
    EXPECT_EQ(service.status.get().kind, LyricsKind::needsConsent);
}

TEST_F(LyricsServiceTest, TheLookUpFollowsTheServiceAnswers) {
    struct Case {
        const char* what;
        std::optional<double> length;
        Answer get;
        Answer search;
        LyricsKind expected;
        std::vector<std::string> paths;
    };
    const std::vector<Case> cases = {
        {"instrumental on get: no search",
         200.0,
         {200, R"({"instrumental":true})"},
         {},
         LyricsKind::instrumental,
         {"get"}},
        {"get without lines: a search",
         200.0,
         {200, R"({"syncedLyrics":"no tags"})"},
         {200, R"([{"syncedLyrics":"[00:05]Found","artistName":"Lumen & Kite"}])"},
         LyricsKind::synced,
         {"get", "search"}},
        {"get 500: failed, no search", 200.0, {500, ""}, {}, LyricsKind::failed, {"get"}},
        {"get of another type: failed",
         200.0,
         {200, R"({"duration":"long"})"},
         {},
         LyricsKind::failed,
         {"get"}},
        {"no length: search only",
         std::nullopt,
         {},
         {200, "[]"},
         LyricsKind::unavailable,
         {"search"}},
        {"search 404: unavailable",
         200.0,
         {404, ""},
         {404, ""},
         LyricsKind::unavailable,
         {"get", "search"}},
        {"search not JSON: failed",
         200.0,
         {404, ""},
         {200, "<html>"},
         LyricsKind::failed,
         {"get", "search"}},
        {"search too far in length",
         200.0,
         {404, ""},
         {200, R"([{"syncedLyrics":"[00:05]x","duration":203.5}])"},
         LyricsKind::unavailable,
         {"get", "search"}},
        {"search of another artist",
         200.0,
         {404, ""},
         {200, R"([{"syncedLyrics":"[00:05]x","artistName":"Someone"}])"},
         LyricsKind::unavailable,
         {"get", "search"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            std::lock_guard guard(mutex);
            requests.clear();
        }
        getAnswer = c.get;
        searchAnswer = c.search;
        service.load(lyricsSong("Song " + std::to_string(n++), c.length), true, false);
        ASSERT_TRUE(settlesAt(c.expected));
        std::lock_guard guard(mutex);
        ASSERT_EQ(requests.size(), c.paths.size());
        for (std::size_t i = 0; i < c.paths.size(); ++i)
            EXPECT_EQ(requests[i].substr(0, c.paths[i].size()), c.paths[i]);
    }
}

TEST_F(LyricsServiceTest, AFailureIsAskedAgainAndARetryReplacesOnlyWhatSucceeds) {
    getAnswer = {500, ""};
    service.load(lyricsSong("Blue Hour"), true, false);
    ASSERT_TRUE(settlesAt(LyricsKind::failed));
    getAnswer = {200, kSyncedLyricsReply};
    service.load(lyricsSong("Blue Hour"), true, false);  // failures are not remembered
    ASSERT_TRUE(settlesAt(LyricsKind::synced));
    EXPECT_EQ(requestCount(), 2u);

    // A retry that fails shows the failure; the next plain load shows the remembered lines.
    getAnswer = {500, ""};
    service.load(lyricsSong("Blue Hour"), true, true);
    ASSERT_TRUE(settlesAt(LyricsKind::failed));
    service.load(lyricsSong("Blue Hour"), true, false);
    EXPECT_EQ(service.status.get().kind, LyricsKind::synced);
    EXPECT_EQ(requestCount(), 3u);
}

TEST_F(LyricsServiceTest, ALateAnswerForASongNoLongerCurrentChangesNothing) {
    getAnswer = {200, kSyncedLyricsReply, true};
    service.load(lyricsSong("First"), true, false);
    ASSERT_TRUE(testing::runQueueUntil(queue, [&] { return requestCount() == 1; }));
    service.load(lyricsSong("First"), false, false);
    EXPECT_EQ(service.status.get().kind, LyricsKind::needsConsent);
    getAnswer = {200, R"({"instrumental":true})"};
    service.load(lyricsSong("Second"), true, false);
    server.release();
    ASSERT_TRUE(settlesAt(LyricsKind::instrumental));
    queue.runPending();
    EXPECT_EQ(service.status.get().kind, LyricsKind::instrumental);
    // The first song's late answer was not remembered either.
    service.load(lyricsSong("First"), true, false);
    EXPECT_EQ(service.status.get().kind, LyricsKind::loading);
}

TEST_F(LyricsServiceTest, FiftySongsAreRememberedInTheOrderFirstStored) {
    getAnswer = {200, R"({"instrumental":true})"};
    for (int i = 0; i <= 50; ++i) {
        service.load(lyricsSong("Song " + std::to_string(i)), true, false);
        ASSERT_TRUE(settlesAt(LyricsKind::instrumental));
    }
    service.load(lyricsSong("Song 1"), true, false);
    EXPECT_EQ(service.status.get().kind, LyricsKind::instrumental);
    service.load(lyricsSong("Song 0"), true, false);
    EXPECT_EQ(service.status.get().kind, LyricsKind::loading);
}

TEST(LyricsLookup, BestMatchAndAddresses) {
    const auto record = [](const char* artist, std::optional<double> length) {
        LrclibRecord r;
        r.syncedLyrics = "[00:01]x";
        if (artist)
            r.artistName = artist;
        r.duration = length;
        return r;
    };
    LrclibRecord unsynced;
    unsynced.instrumental = true;
    const NowPlayingTrack track{.title = "T", .artist = "Lumen", .album = "A", .duration = 200.0};
    EXPECT_EQ(bestLyricsMatch({unsynced, record("lumen", 203.0)}, track), record("lumen", 203.0));
    EXPECT_EQ(bestLyricsMatch({record("Lumen", 203.5)}, track), std::nullopt);
    EXPECT_TRUE(bestLyricsMatch({record("LUMEN feat. Kite", 200)}, track));
    EXPECT_TRUE(bestLyricsMatch({record("lum", 200)}, track));
    EXPECT_FALSE(bestLyricsMatch({record("Kite", 200)}, track));
    EXPECT_TRUE(bestLyricsMatch({record("Kite", 200)}, NowPlayingTrack{.title = "T"}));

    const LyricsEndpoint at{"https://lyrics.example", ""};
    EXPECT_EQ(lyricsGetUrl(at, {.title = "Café & Co", .artist = "", .album = "", .duration = 2.5}),
              "https://lyrics.example/api/get?track_name=Caf%C3%A9%20%26%20Co&artist_name=&"
              "album_name=&duration=3");
    EXPECT_EQ(lyricsGetUrl(at, {.title = "x", .duration = std::nullopt}), std::nullopt);
    EXPECT_EQ(lyricsSearchUrl(at, {.title = "x", .artist = "y"}),
              "https://lyrics.example/api/search?track_name=x&artist_name=y");
}

}  // namespace
}  // namespace korvane
