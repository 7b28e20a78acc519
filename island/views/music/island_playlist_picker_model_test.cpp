// The playlist picker of the Music page over the now-playing service: what it says in each state
// of the player's playlists, and a pick's marks, its toast, and the panel closing after it.

#include "island/views/music/island_playlist_picker_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "tools/music/testing/now_playing_service_sim.h"
#include "ui/testing/test_application.h"

namespace korvane::island_playlist_picker_model_test {
namespace {

using namespace std::chrono_literals;
using Kind = MusicPlaylists::Kind;

class IslandPlaylistPickerModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
    void SetUp() override {
        nowPlaying.playerName.set("Rhythmbox");
        nowPlaying.playlists.set({Kind::loaded, {{"/p/a", "Morning"}, {"/p/b", "Evening"}}});
        panel.set(IslandMusicPanel::playlists);
    }
    // The mark of the row of `id`.
    int markOf(const char* id) const {
        for (const QVariant& row : picker.rows())
            if (row.toMap()["id"] == id)
                return row.toMap()["mark"].toInt();
        return -1;
    }
    bool highlighted(const char* id) const {
        for (const QVariant& row : picker.rows())
            if (row.toMap()["id"] == id)
                return row.toMap()["highlighted"].toBool();
        return false;
    }
    void after(std::chrono::milliseconds wait) {
        clock.advanceBy(std::chrono::duration_cast<Duration>(wait));
    }

    ManualScheduler clock;
    korvane::testing::NowPlayingServiceSim nowPlaying;
    Observable<std::optional<IslandMusicPanel>> panel;
    std::vector<std::string> toasts;
    IslandPlaylistPickerModel picker{&nowPlaying, panel, &clock,
                                     [this](std::string text) { toasts.push_back(text); }};
};

TEST_F(IslandPlaylistPickerModelTest, SaysWhatThePlaylistsStandAt) {
    using Content = IslandPlaylistPickerModel::Content;
    const struct {
        MusicPlaylists playlists;
        Content content;
        const char* message;
        int rows;
    } cases[] = {
        {{Kind::idle, {}}, Content::Reading, "Reading your playlists\u2026", 0},
        {{Kind::loading, {}}, Content::Reading, "Reading your playlists\u2026", 0},
        {{Kind::failed, {}}, Content::Failed, "Couldn't read your playlists.", 0},
        {{Kind::loaded, {}}, Content::Empty, "No playlists yet. Make one in Rhythmbox first.", 0},
        {{Kind::loaded, {{"/p/a", "Morning"}}}, Content::Listed, "", 1},
    };
    for (const auto& c : cases) {
        nowPlaying.playlists.set(c.playlists);
        EXPECT_EQ(picker.content(), c.content) << c.message;
        EXPECT_EQ(picker.message().toStdString(), c.message);
        EXPECT_EQ(picker.rows().size(), c.rows) << c.message;
    }
    picker.tryAgain();
    EXPECT_EQ(nowPlaying.calls.back(), "loadPlaylists");
}

// A pick waits with every row held, then marks its row taken and toasts, and the panel closes
// 0.8 s later; a refusal marks its row beside the earlier checkmark, which still closes the panel
// on time.
TEST_F(IslandPlaylistPickerModelTest, APickShowsItsProgressThenItsOutcomeAndClosesThePanel) {
    using Mark = IslandPlaylistPickerModel::Mark;
    nowPlaying.holdPlaylistAnswer = true;
    picker.choose("/p/a");
    EXPECT_TRUE(picker.busy());
    EXPECT_EQ(markOf("/p/a"), Mark::Working);
    picker.choose("/p/b");  // held until the first answers
    EXPECT_EQ(nowPlaying.calls, (std::vector<std::string>{"playPlaylist /p/a"}));
    nowPlaying.answerPlaylist(true);
    EXPECT_FALSE(picker.busy());
    EXPECT_EQ(markOf("/p/a"), Mark::Done);
    EXPECT_TRUE(highlighted("/p/a"));
    EXPECT_EQ(toasts, (std::vector<std::string>{"Playing Morning"}));

    after(400ms);
    picker.choose("/p/b");
    nowPlaying.answerPlaylist(false);
    EXPECT_EQ(markOf("/p/b"), Mark::Refused);
    EXPECT_EQ(markOf("/p/a"), Mark::Done) << "the checkmark stays beside the refusal";
    after(399ms);
    EXPECT_EQ(panel.get(), IslandMusicPanel::playlists);
    after(1ms);
    EXPECT_EQ(panel.get(), std::nullopt) << "0.8 s after the pick was taken";

    // Opened again: no marks.
    panel.set(IslandMusicPanel::playlists);
    EXPECT_EQ(markOf("/p/a"), Mark::NoMark);
    EXPECT_EQ(markOf("/p/b"), Mark::NoMark);
}

// A second pick taken within the 0.8 s moves the checkmark, and the first one's wait closes
// nothing; a switch to the mixer meanwhile closes nothing either, and an answer that comes once
// the panel has closed marks nothing.
TEST_F(IslandPlaylistPickerModelTest, OnlyTheLastTakenPickClosesTheOpenPanel) {
    using Mark = IslandPlaylistPickerModel::Mark;
    picker.choose("/p/a");
    after(500ms);
    picker.choose("/p/b");
    EXPECT_EQ(markOf("/p/a"), Mark::NoMark);
    EXPECT_EQ(markOf("/p/b"), Mark::Done);
    after(300ms);
    EXPECT_EQ(panel.get(), IslandMusicPanel::playlists) << "the first pick's wait closed it";
    after(500ms);
    EXPECT_EQ(panel.get(), std::nullopt);

    panel.set(IslandMusicPanel::playlists);
    picker.choose("/p/a");
    panel.set(IslandMusicPanel::mixer);
    after(800ms);
    EXPECT_EQ(panel.get(), IslandMusicPanel::mixer);

    panel.set(IslandMusicPanel::playlists);
    nowPlaying.holdPlaylistAnswer = true;
    picker.choose("/p/b");
    panel.set(std::nullopt);
    nowPlaying.answerPlaylist(true);
    panel.set(IslandMusicPanel::playlists);
    EXPECT_EQ(markOf("/p/b"), Mark::NoMark);
    EXPECT_FALSE(picker.busy());
}

}  // namespace
}  // namespace korvane::island_playlist_picker_model_test
