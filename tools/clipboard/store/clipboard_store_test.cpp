#include "tools/clipboard/store/clipboard_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/temp_folder.h"
#include "tools/clipboard/internal/clip_payload_plist.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Rep = ClipPayload::Representation;

unsigned permissionsOf(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 0777;
}

void writeText(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

Clip clipWithId(Uuid id, int secondsAfter) {
    Clip clip;
    clip.id = id;
    clip.firstCopiedAt = clip.lastCopiedAt = WallTime(std::chrono::seconds(secondsAfter));
    clip.digest = "d";
    return clip;
}

class ClipboardStoreTest : public ::testing::Test {
protected:
    fs::path folder() const { return temp.path() / "Korvane" / ClipboardStore::kFolderName; }
    void drain() {
        ASSERT_TRUE(store.waitForQueuedWorkForTest(korvane::testing::kEventDeadline));
        main.runPending();
    }
    LoadedClipList loadIndex(ClipboardStore& from) {
        std::optional<LoadedClipList> loaded;
        from.loadIndex([&](LoadedClipList list) { loaded = std::move(list); });
        EXPECT_TRUE(from.waitForQueuedWorkForTest(korvane::testing::kEventDeadline));
        EXPECT_FALSE(loaded) << "answered on the main queue";
        main.runPending();
        EXPECT_TRUE(loaded);
        return loaded.value_or(LoadedClipList{});
    }
    std::optional<ClipPayload> readPayload(const Uuid& id) {
        std::optional<ClipPayload> read;
        bool answered = false;
        store.payload(id, [&](std::optional<ClipPayload> payload) {
            read = std::move(payload);
            answered = true;
        });
        drain();
        EXPECT_TRUE(answered);
        return read;
    }

    testing::TempFolder temp;
    ManualScheduler main;
    ClipboardStore store{folder(), main};
    const Uuid id = Uuid::random();
    const ClipPayload payload{{{Rep{"public.utf8-plain-text", "hello"}, Rep{"public.rtf", ""}},
                               {Rep{"public.file-url", std::string(40, '\0') + "x"}}}};
};

TEST(ClipPayloadPlist, RoundTripsAndRefusesWhatItDidNotWrite) {
    const ClipPayload big{{{Rep{"public.png", std::string(70'000, 'p')}}}};
    for (const ClipPayload& payload : {ClipPayload{}, ClipPayload::ofPlainText(""), big}) {
        const auto encoded = internal::encodeClipPayloadPlist(payload);
        ASSERT_TRUE(encoded);
        EXPECT_TRUE(encoded->starts_with("bplist00"));
        EXPECT_EQ(internal::decodeClipPayloadPlist(*encoded), payload);
    }
    const auto encoded = *internal::encodeClipPayloadPlist(ClipPayload::ofPlainText("abc"));
    // Every cut of the file and every flipped byte is refused or read, never a crash.
    for (std::size_t size = 0; size < encoded.size(); ++size)
        EXPECT_FALSE(internal::decodeClipPayloadPlist(encoded.substr(0, size))) << size;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        std::string damaged = encoded;
        damaged[at] = static_cast<char>(damaged[at] ^ 0xFF);
        (void)internal::decodeClipPayloadPlist(damaged);
    }
}

// One rule for a payload's types on both sides: a representation whose type is no printable
// ASCII is left out when written and when read, and the rest of the payload stays. It was read
// and then refused on writing, which failed the whole payload.
TEST(ClipPayloadPlist, ARepresentationOfAnUnkeptTypeIsLeftOutOnBothSides) {
    const Rep text{"public.utf8-plain-text", "hello"};
    const auto written =
        internal::encodeClipPayloadPlist(ClipPayload{{{Rep{"typ\xC3\xA9", "x"}, text}}});
    ASSERT_TRUE(written);
    EXPECT_EQ(internal::decodeClipPayloadPlist(*written), (ClipPayload{{{text}}}));

    // A file written elsewhere with such a type, made here from one with a placeholder byte.
    auto stored = *internal::encodeClipPayloadPlist(ClipPayload{{{Rep{"public.typ?", "x"}, text}}});
    stored[stored.find("public.typ?") + 10] = '\xE9';
    EXPECT_EQ(internal::decodeClipPayloadPlist(stored), (ClipPayload{{{text}}}));
    for (const std::string_view type : {"", "a\tb", "line\nbreak"})
        EXPECT_FALSE(clip_types::isStoredType(type)) << type;
    EXPECT_FALSE(clip_types::isStoredType(std::string(256, 'a')));
    EXPECT_TRUE(clip_types::isStoredType("text/plain;charset=utf-8"));
}

TEST_F(ClipboardStoreTest, WritesTheListPayloadsAndThumbnailsOwnerOnly) {
    store.save({clipWithId(id, 5)});
    store.save(payload, std::string("thumb"), id);
    drain();
    EXPECT_EQ(permissionsOf(folder()), 0700u);
    EXPECT_EQ(permissionsOf(folder().parent_path()), 0700u);
    EXPECT_EQ(permissionsOf(folder() / "payloads"), 0700u);
    EXPECT_EQ(permissionsOf(store.payloadFile(id)), 0600u);
    EXPECT_EQ(permissionsOf(folder() / "clips.json"), 0600u);
    EXPECT_EQ(readPayload(id), payload);

    std::optional<std::string> thumbnail;
    store.thumbnail(id, [&](std::optional<std::string> bytes) { thumbnail = std::move(bytes); });
    drain();
    EXPECT_EQ(thumbnail, "thumb");

    ClipboardStore reopened(folder(), main);
    ASSERT_TRUE(reopened.indexExists());
    const auto loaded = loadIndex(reopened);
    EXPECT_TRUE(loaded.whole);
    EXPECT_EQ(loaded.clips, std::vector<Clip>{clipWithId(id, 5)});

    // A merged copy without a picture loses the old thumbnail.
    store.save(payload, std::nullopt, id);
    drain();
    EXPECT_FALSE(fs::exists(store.thumbnailFile(id)));
}

TEST_F(ClipboardStoreTest, FoldersRemovedWhileRunningAreMadeAgain) {
    store.save(payload, std::nullopt, id);
    drain();
    fs::remove_all(folder());
    store.save(payload, std::nullopt, id);
    drain();
    EXPECT_EQ(permissionsOf(folder() / "payloads"), 0700u);
    EXPECT_EQ(readPayload(id), payload);
}

TEST_F(ClipboardStoreTest, AListWithAnUnreadableClipKeepsTheRestAndIsSetAside) {
    fs::create_directories(folder());
    const std::string good = R"({"id":")" + id.toString() +
                             R"(","kind":"text","firstCopiedAt":"2026-01-01T00:00:00Z",)"
                             R"("lastCopiedAt":"2026-01-01T00:00:00Z","isPinned":false,)"
                             R"("hasRichText":false,"byteCount":5,"digest":"d"})";
    writeText(folder() / "clips.json", "[" + good + R"(,{"kind":"sound"}])");
    const auto loaded = loadIndex(store);
    EXPECT_FALSE(loaded.whole);
    ASSERT_EQ(loaded.clips.size(), 1u);
    EXPECT_EQ(loaded.clips.front().id, id);

    store.save(loaded.clips);
    drain();
    std::size_t asides = 0;
    for (const auto& entry : fs::directory_iterator(folder()))
        asides += entry.path().filename().string().starts_with("clips.json.corrupt-") ? 1 : 0;
    EXPECT_EQ(asides, 1u);

    writeText(folder() / "clips.json", "not json");
    ClipboardStore reopened(folder(), main);
    EXPECT_FALSE(loadIndex(reopened).whole);
}

TEST_F(ClipboardStoreTest, AMissingListIsWholeAndEmpty) {
    EXPECT_FALSE(store.indexExists());
    const auto loaded = loadIndex(store);
    EXPECT_TRUE(loaded.whole);
    EXPECT_TRUE(loaded.clips.empty());
}

TEST_F(ClipboardStoreTest, PayloadsThatAreMissingDamagedOrLinksReadAsNone) {
    EXPECT_FALSE(readPayload(id));
    store.save(payload, std::nullopt, id);
    drain();
    writeText(store.payloadFile(id), "bplist00 garbage");
    EXPECT_FALSE(readPayload(id));

    const Uuid linked = Uuid::random();
    const fs::path outside = temp.path() / "outside.plist";
    writeText(outside, *internal::encodeClipPayloadPlist(payload));
    fs::create_symlink(outside, store.payloadFile(linked));
    EXPECT_FALSE(readPayload(linked));

    const Uuid fifo = Uuid::random();
    ASSERT_EQ(::mkfifo(store.payloadFile(fifo).c_str(), 0600), 0);
    EXPECT_FALSE(readPayload(fifo));
}

TEST_F(ClipboardStoreTest, DragFilesAreOneAClip) {
    std::optional<fs::path> first, again, renamed, refused;
    store.dragFile("one", "Picture.png", id, [&](auto file) { first = file; });
    store.dragFile("two", "Picture.png", id, [&](auto file) { again = file; });
    drain();
    ASSERT_TRUE(first);
    EXPECT_EQ(again, first);
    std::ifstream in(*first);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "one");
    EXPECT_EQ(permissionsOf(store.dragFolder(id)), 0700u);

    store.dragFile("three", "Other.png", id, [&](auto file) { renamed = file; });
    store.dragFile("x", "../escape", id, [&](auto file) { refused = file; });
    drain();
    ASSERT_TRUE(renamed);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(fs::exists(*first));
    EXPECT_EQ(std::distance(fs::directory_iterator(store.dragFolder(id)), {}), 1);
}

TEST_F(ClipboardStoreTest, RemoveDeletesTheClipsFiles) {
    store.save(payload, std::string("t"), id);
    store.dragFile("d", "f.txt", id, [](auto) {});
    drain();
    store.remove({});
    store.remove({id});
    drain();
    EXPECT_FALSE(fs::exists(store.payloadFile(id)));
    EXPECT_FALSE(fs::exists(store.thumbnailFile(id)));
    EXPECT_FALSE(fs::exists(store.dragFolder(id)));
}

TEST_F(ClipboardStoreTest, TheSweepRemovesWhatNoKeptClipNamesAndNeverFollowsALink) {
    const Uuid gone = Uuid::random();
    store.save(payload, std::string("t"), id);
    store.save(payload, std::string("t"), gone);
    store.dragFile("d", "f.txt", gone, [](auto) {});
    drain();
    const fs::path payloads = folder() / "payloads";
    writeText(payloads / ".DS_Store", "x");
    writeText(payloads / "notes.txt", "x");
    writeText(payloads / (id.toString() + ".tar.gz"), "x");
    // A lower-case name of a kept clip stays.
    std::string lower = id.toString();
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    writeText(folder() / "thumbnails" / (lower + ".png"), "x");
    // A link to a folder outside the store: the link goes, what it points to stays.
    const fs::path outside = temp.path() / "outside";
    fs::create_directories(outside);
    writeText(outside / "keep.txt", "precious");
    fs::create_symlink(outside, folder() / "drags" / "not-an-id");

    store.removeOrphans({id});
    drain();
    std::vector<std::string> left;
    for (const char* sub : {"payloads", "thumbnails", "drags"})
        for (const auto& entry : fs::directory_iterator(folder() / sub))
            left.push_back(std::string(sub) + "/" + entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"payloads/" + id.toString() + ".plist",
                                              "thumbnails/" + id.toString() + ".png",
                                              "thumbnails/" + lower + ".png"}));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST_F(ClipboardStoreTest, TheSweepDoesNothingWithoutItsFolders) {
    store.removeOrphans({});
    drain();
    EXPECT_FALSE(fs::exists(folder()));
}

}  // namespace
}  // namespace korvane
