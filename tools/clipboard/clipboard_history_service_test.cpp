#include "tools/clipboard/clipboard_history_service.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/event_deadline.h"
#include "core/testing/run_queue_until.h"
#include "core/testing/temp_folder.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "platform/sim/input/clipboard_reader_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "platform/sim/media/picture_codec_sim.h"
#include "tools/clipboard/store/clipboard_store.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const ClipSource kMousepad{"org.xfce.mousepad", "Mousepad", false};
const ClipSource kPasswords{"org.keepassxc.KeePassXC", "KeePassXC", false};

class ClipboardHistoryServiceTest : public ::testing::Test {
protected:
    ClipboardHistoryServiceTest() { makeService(); }

    void makeService() {
        service.reset();
        store = std::make_unique<ClipboardStore>(temp.path() / "Clipboard", main);
        service = std::make_unique<ClipboardHistoryService>(
            ClipboardEnvironment{
                .pasteboard = clipboard,
                .capture = clipboardCapture(clipboard, reader, codec),
                .captureQueue = main,
                .access = [this] { return accessNow; },
                .frontmostApp = [this] { return front; },
                .preferences =
                    [this] {
                        ClipboardPreferences preferences;
                        preferences.excludedApps = excluded;
                        if (retention.get() == HistoryRetention::day)
                            preferences.maxAge = seconds(86400);
                        return preferences;
                    },
                .canPostKeys = [this] { return mayPostKeys; },
                .postPaste =
                    [this] {
                        pastes += focusTakesPaste ? 1 : 0;
                        return focusTakesPaste;
                    },
                .appDisplayName = [](const std::string&) { return std::optional<std::string>(); },
                .recognizeText = [this](const ClipPayload&) { return recognized; },
                .openUrl = [this](const std::string& url) { opened.push_back(url); },
                .revealFiles =
                    [this](const std::vector<std::string>& paths) { revealed.push_back(paths); },
                .imageFileName =
                    [](WallTime, const std::string& extension) {
                        return "Image 2026-01-01 at 10.00.00." + extension;
                    },
                .applicationIcon = [this](const std::string& id,
                                          int pixels) -> std::optional<std::string> {
                    iconReads.push_back(id + " " + std::to_string(pixels));
                    if (id != *kMousepad.bundleID)
                        return std::nullopt;
                    return "png of " + id;
                },
                .fileIcon = [this](const std::string& path,
                                   int pixels) -> std::optional<std::string> {
                    iconReads.push_back(path + " " + std::to_string(pixels));
                    return "png of " + path;
                },
                .mainQueue = main,
                .pollsByItself = pollsByItself,
            },
            *store, ClipboardHistorySettings{enabled, retention});
        service->start();
    }

    void copy(std::string text) { clipboard.writeFromOtherApp({{"text/plain", std::move(text)}}); }

    // Lets the polls see the change settle and the store answer.
    void settle() {
        for (int i = 0; i < 12; ++i)
            main.advanceBy(100ms);
        drain();
    }
    void drain() {
        ASSERT_TRUE(store->waitForQueuedWorkForTest(korvane::testing::kEventDeadline));
        main.runPending();
    }

    std::vector<std::string> previews() const {
        std::vector<std::string> texts;
        for (const Clip& clip : service->history.get().clips)
            texts.push_back(clip.preview.value_or(""));
        return texts;
    }

    ClipUseOutcome useFront(ClipUse how) {
        std::optional<ClipUseOutcome> outcome;
        service->use(service->history.get().clips.at(how == ClipUse::copy ? 1 : 0).id, how,
                     [&](ClipUseOutcome answer) { outcome = answer; });
        EXPECT_TRUE(testing::runQueueUntil(main, [&] { return outcome.has_value(); }));
        return outcome.value_or(ClipUseOutcome::unavailable);
    }

    testing::TempFolder temp;
    ManualScheduler main;
    platform::PasteboardSim clipboard;
    platform::ClipboardReaderSim reader{clipboard};
    platform::PictureCodecSim codec;
    platform::DefaultsDomainSim defaults{"test"};
    Setting<bool> enabled{defaults, "clipboardHistoryEnabled", true};
    Setting<HistoryRetention> retention{defaults, "clipboardRetention", HistoryRetention::month};
    ClipboardAccess accessNow = ClipboardAccess::allowed;
    std::optional<ClipSource> front = kMousepad;
    std::set<std::string> excluded{kPasswords.bundleID.value()};
    bool mayPostKeys = true;
    bool focusTakesPaste = true;
    bool pollsByItself = true;
    int pastes = 0;
    std::optional<std::string> recognized;
    std::vector<std::string> opened;
    std::vector<std::string> iconReads;
    std::vector<std::vector<std::string>> revealed;
    std::unique_ptr<ClipboardStore> store;
    std::unique_ptr<ClipboardHistoryService> service;
};

TEST_F(ClipboardHistoryServiceTest, ASettledCopyIsRecordedWithTheFrontApplication) {
    EXPECT_TRUE(service->isWatching.get());
    copy("hello");
    settle();
    ASSERT_EQ(previews(), std::vector<std::string>{"hello"});
    EXPECT_EQ(service->history.get().clips.front().source, kMousepad);
    EXPECT_TRUE(fs::exists(store->payloadFile(service->history.get().clips.front().id)));
}

TEST_F(ClipboardHistoryServiceTest, OnlyTheLastOfTwoQuickCopiesIsRecorded) {
    copy("first");
    main.advanceBy(300ms);
    main.advanceBy(200ms);
    copy("second");
    settle();
    EXPECT_EQ(previews(), std::vector<std::string>{"second"});
}

TEST_F(ClipboardHistoryServiceTest, WhatWasCopiedWhileNotWatchingIsNeverRecorded) {
    enabled.set(false);
    EXPECT_FALSE(service->isWatching.get());
    copy("while off");
    settle();
    // Still there when watching begins again: passed over.
    enabled.set(true);
    settle();
    EXPECT_TRUE(previews().empty());
    copy("after");
    settle();
    EXPECT_EQ(previews(), std::vector<std::string>{"after"});
}

TEST_F(ClipboardHistoryServiceTest, RepeatedContentMergesByDigest) {
    copy("A");
    settle();
    const Clip first = service->history.get().clips.front();
    copy("A");
    settle();
    EXPECT_EQ(service->history.get().clips, std::vector<Clip>{first});
    copy("B");
    settle();
    service->setPinned(true, first.id);
    copy("A");
    settle();
    EXPECT_EQ(previews(), (std::vector<std::string>{"A", "B"}));
    const Clip& merged = service->history.get().clips.front();
    EXPECT_EQ(merged.id, first.id);
    EXPECT_EQ(merged.firstCopiedAt, first.firstCopiedAt);
    EXPECT_TRUE(merged.isPinned);
    EXPECT_GT(merged.lastCopiedAt, first.lastCopiedAt);
}

TEST_F(ClipboardHistoryServiceTest, CopiesFromExcludedAppsAndTheirContentElsewhereAreNotKept) {
    front = kPasswords;
    copy("s3cret");
    settle();
    front = kMousepad;
    copy("s3cret");
    settle();
    EXPECT_TRUE(previews().empty());
    copy("fine");
    settle();
    EXPECT_EQ(previews(), std::vector<std::string>{"fine"});
}

TEST_F(ClipboardHistoryServiceTest, NothingIsReadWhileAccessIsRefusedAndTheCopyComesOnceAllowed) {
    accessNow = ClipboardAccess::ask;
    copy("private");
    settle();
    EXPECT_TRUE(previews().empty());
    accessNow = ClipboardAccess::allowed;
    settle();
    ASSERT_EQ(previews(), std::vector<std::string>{"private"});
    // Noticed before access came back: recorded without a source.
    EXPECT_FALSE(service->history.get().clips.front().source);
    settle();
    EXPECT_EQ(service->history.get().clips.size(), 1u);
}

TEST_F(ClipboardHistoryServiceTest, UsingAClipWritesItOnceAndIsNotRecordedAgain) {
    copy("older");
    settle();
    copy("newer");
    settle();
    EXPECT_EQ(useFront(ClipUse::copy), ClipUseOutcome::copied);
    EXPECT_EQ(clipboard.text(), "older");
    settle();
    EXPECT_EQ(previews(), (std::vector<std::string>{"older", "newer"}));
    EXPECT_EQ(service->watchForTest().handled, clipboard.changeCount());

    EXPECT_EQ(useFront(ClipUse::paste), ClipUseOutcome::pasted);
    EXPECT_EQ(pastes, 1);
    // A window that takes no paste shortcut (xterm) gets the clip copied, not said to be pasted.
    focusTakesPaste = false;
    EXPECT_EQ(useFront(ClipUse::paste), ClipUseOutcome::copied);
    EXPECT_EQ(pastes, 1);
    focusTakesPaste = true;
    mayPostKeys = false;
    EXPECT_EQ(useFront(ClipUse::pastePlainText), ClipUseOutcome::copiedNotPasted);
    EXPECT_EQ(pastes, 1);
}

TEST_F(ClipboardHistoryServiceTest, AWriteTheClipboardRefusesIsNoCopy) {
    copy("older");
    settle();
    clipboard.writeFromOtherApp({{"image/png", platform::PictureCodecSim::picture({40, 30})}});
    settle();
    // Another client keeps the selection: the desktop takes none of this program's writes.
    clipboard.refusesWrites = true;
    EXPECT_EQ(useFront(ClipUse::copy), ClipUseOutcome::unavailable);
    EXPECT_EQ(useFront(ClipUse::paste), ClipUseOutcome::unavailable);
    EXPECT_EQ(pastes, 0) << "no paste of what the clipboard does not hold";
    EXPECT_EQ(previews(), (std::vector<std::string>{"", "older"})) << "nothing moved to the front";

    recognized = "Seen in the picture";
    std::optional<ClipTextCopy> answer;
    service->copyText(service->history.get().clips.front().id,
                      [&](ClipTextCopy copy) { answer = copy; });
    ASSERT_TRUE(testing::runQueueUntil(main, [&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, (ClipTextCopy{"Seen in the picture", false}));
}

TEST_F(ClipboardHistoryServiceTest, AClipWhosePayloadIsGoneIsUnavailableAndStaysInPlace) {
    copy("one");
    settle();
    copy("two");
    settle();
    fs::remove(store->payloadFile(service->history.get().clips.at(1).id));
    EXPECT_EQ(useFront(ClipUse::copy), ClipUseOutcome::unavailable);
    EXPECT_EQ(previews(), (std::vector<std::string>{"two", "one"}));
}

// The stored list is read off the main thread (a list of 64 MiB took four seconds to read):
// the history shows it once the store has answered, and watching the clipboard waits for it.
TEST_F(ClipboardHistoryServiceTest, ClipsSurviveARestart) {
    copy("kept");
    settle();
    const Clip before = service->history.get().clips.at(0);
    makeService();
    EXPECT_TRUE(service->history.get().clips.empty()) << "not read on the main thread";
    EXPECT_FALSE(service->isWatching.get());
    drain();
    EXPECT_TRUE(service->isWatching.get());
    ASSERT_EQ(service->history.get().clips.size(), 1u);
    const Clip& after = service->history.get().clips.front();
    EXPECT_EQ(after.id, before.id);
    EXPECT_EQ(after.digest, before.digest);
    // Stored dates keep whole seconds.
    EXPECT_EQ(after.lastCopiedAt, std::chrono::floor<std::chrono::seconds>(before.lastCopiedAt));
    EXPECT_EQ(useFront(ClipUse::paste), ClipUseOutcome::pasted);
    EXPECT_EQ(clipboard.text(), "kept");
}

TEST_F(ClipboardHistoryServiceTest, AnUnreadableRecordKeepsTheOthersAndTheirFiles) {
    copy("one");
    settle();
    copy("two");
    settle();
    service.reset();
    const fs::path index = store->directory() / "clips.json";
    std::ifstream in(index);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    text.insert(1, R"({"kind":"sound"},)");
    std::ofstream(index, std::ios::trunc) << text;
    const fs::path orphanLooking = store->payloadFile(Uuid::random());
    std::ofstream(orphanLooking) << "x";
    makeService();
    drain();
    EXPECT_EQ(previews(), (std::vector<std::string>{"two", "one"}));
    EXPECT_TRUE(fs::exists(orphanLooking));
}

TEST_F(ClipboardHistoryServiceTest, ARetentionOfADayDropsOlderUnpinnedClipsAtOnce) {
    copy("old");
    settle();
    copy("pinned");
    settle();
    service->setPinned(true, service->history.get().clips.front().id);
    main.advanceBy(seconds(86400 + 60));
    copy("fresh");
    settle();
    retention.set(HistoryRetention::day);
    EXPECT_EQ(previews(), (std::vector<std::string>{"fresh", "pinned"}));
}

TEST_F(ClipboardHistoryServiceTest, OpenOpensWebLinksAndRevealsFiles) {
    copy("https://example.org/page");
    settle();
    service->open(service->history.get().clips.front().id);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/page"});
    // A copied mail link: no "//" after its scheme.
    clipboard.writeFromOtherApp({{"text/uri-list", "MAILTO:someone@example.org\r\n"}});
    settle();
    ASSERT_EQ(service->history.get().clips.front().kind, ClipKind::link);
    service->open(service->history.get().clips.front().id);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.org/page", "MAILTO:someone@example.org"}));
    clipboard.writeFromOtherApp({{"text/uri-list", "javascript:alert(1)\r\n"}});
    settle();
    service->open(service->history.get().clips.front().id);
    EXPECT_EQ(opened.size(), 2u) << "a script address is never opened";

    const fs::path file = temp.path() / "note.txt";
    std::ofstream(file) << "x";
    clipboard.writeFromOtherApp(
        {{"text/uri-list", "file://" + file.string() + "\r\nfile:///gone\r\n"}});
    settle();
    service->open(service->history.get().clips.front().id);
    EXPECT_EQ(revealed, std::vector<std::vector<std::string>>{{file.string()}});
    service->refreshMissingFiles();
    EXPECT_EQ(service->missingFiles.get(), std::set<std::string>{"/gone"});
}

TEST_F(ClipboardHistoryServiceTest, CopyTextRecordsTheTextOfAPicture) {
    clipboard.writeFromOtherApp({{"image/png", platform::PictureCodecSim::picture({40, 30})}});
    settle();
    const Uuid picture = service->history.get().clips.front().id;
    recognized = "https://example.org/";
    std::optional<ClipTextCopy> answer;
    service->copyText(picture, [&](ClipTextCopy copy) { answer = copy; });
    EXPECT_TRUE(service->readingText.get().contains(picture));
    std::optional<ClipTextCopy> second;
    service->copyText(picture, [&](ClipTextCopy copy) { second = copy; });
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, ClipTextCopy{});
    ASSERT_TRUE(testing::runQueueUntil(main, [&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, (ClipTextCopy{"https://example.org/", true}));
    EXPECT_TRUE(service->readingText.get().empty());
    EXPECT_EQ(service->history.get().clips.front().kind, ClipKind::link);
    EXPECT_EQ(clipboard.text(), "https://example.org/");
}

TEST_F(ClipboardHistoryServiceTest, AnOwnerThatPollsItselfGetsNoTimers) {
    pollsByItself = false;
    makeService();
    copy("polled by hand");
    settle();
    EXPECT_TRUE(previews().empty());
    service->poll();
    main.advanceBy(800ms);
    service->poll();
    ASSERT_TRUE(testing::runQueueUntil(main, [&] { return !previews().empty(); }));
    EXPECT_EQ(previews(), std::vector<std::string>{"polled by hand"});
}

TEST_F(ClipboardHistoryServiceTest, RemoveDropsTheClipAndItsFiles) {
    copy("gone soon");
    settle();
    const Uuid id = service->history.get().clips.front().id;
    service->remove(id);
    drain();
    EXPECT_TRUE(previews().empty());
    EXPECT_FALSE(fs::exists(store->payloadFile(id)));
}

TEST_F(ClipboardHistoryServiceTest, ADraggedPictureIsHandedOutAsItsFileAndItsImage) {
    const std::string png = platform::PictureCodecSim::picture({40, 30});
    clipboard.writeFromOtherApp({{"image/png", png}});
    settle();
    const Uuid picture = service->history.get().clips.front().id;
    EXPECT_EQ(service->thumbnailsLoaded.get(), 1);
    ASSERT_NE(service->cachedThumbnail(picture), nullptr);

    service->prepareDrag(picture);
    EXPECT_EQ(service->dragState(picture)->kind, ClipDragState::Kind::preparing);
    ASSERT_TRUE(testing::runQueueUntil(
        main, [&] { return service->dragState(picture)->kind != ClipDragState::Kind::preparing; }));
    const auto state = *service->dragState(picture);
    ASSERT_EQ(state.kind, ClipDragState::Kind::ready);
    const fs::path file = store->dragFolder(picture) / "Image 2026-01-01 at 10.00.00.png";
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(state.items, (std::vector<ClipPayload::Item>{
                               {{"public.file-url", "file://" + platform::percentEncodedPath(file)},
                                {"public.png", png}}}));
    EXPECT_FALSE(service->dragState(Uuid::random()));
    service->endDrag(Uuid::random());
    EXPECT_TRUE(service->dragState(picture));

    // Deleting the dragged clip ends its drag and drops its thumbnail.
    service->remove(picture);
    EXPECT_FALSE(service->dragState(picture));
    EXPECT_EQ(service->cachedThumbnail(picture), nullptr);
}

TEST_F(ClipboardHistoryServiceTest, AGivenUpPreparationLeavesTheNewerDragAlone) {
    copy("text one");
    settle();
    copy("text two");
    settle();
    const Uuid first = service->history.get().clips.at(1).id;
    const Uuid second = service->history.get().clips.at(0).id;
    service->prepareDrag(first);
    service->prepareDrag(second);
    ASSERT_TRUE(testing::runQueueUntil(
        main, [&] { return service->dragState(second)->kind != ClipDragState::Kind::preparing; }));
    drain();
    EXPECT_FALSE(service->dragState(first));
    EXPECT_EQ(service->dragState(second)->kind, ClipDragState::Kind::ready);
    service->endDrag(second);
    EXPECT_FALSE(service->dragState(second));
    service->prepareDrag(Uuid::random());
}

TEST_F(ClipboardHistoryServiceTest, ThumbnailsAreReadFromTheStoreOnceAndCachedUpTo60) {
    clipboard.writeFromOtherApp({{"image/png", platform::PictureCodecSim::picture({40, 30})}});
    settle();
    const Uuid picture = service->history.get().clips.front().id;
    makeService();
    EXPECT_EQ(service->cachedThumbnail(picture), nullptr);
    service->loadThumbnail(picture);
    service->loadThumbnail(picture);
    ASSERT_TRUE(testing::runQueueUntil(main, [&] { return service->thumbnailsLoaded.get() > 0; }));
    drain();
    EXPECT_EQ(service->thumbnailsLoaded.get(), 1);
    EXPECT_NE(service->cachedThumbnail(picture), nullptr);
    for (int i = 0; i < 60; ++i)
        service->setThumbnail(std::string("png"), Uuid::random());
    EXPECT_EQ(service->cachedThumbnail(picture), nullptr);
}

TEST_F(ClipboardHistoryServiceTest, IconsAreReadOnceOffTheMainThreadAndRemembered) {
    const int loaded = service->iconsLoaded.get();
    EXPECT_EQ(service->appIcon(kMousepad, 16), nullptr);
    EXPECT_EQ(service->appIcon(kMousepad, 16), nullptr);
    EXPECT_EQ(service->appIcon(kPasswords, 16), nullptr);
    main.runPending();
    main.runPending();
    ASSERT_NE(service->appIcon(kMousepad, 16), nullptr);
    EXPECT_EQ(*service->appIcon(kMousepad, 16), "png of org.xfce.mousepad");
    // An application without an icon is remembered as such, and each size is its own picture.
    EXPECT_EQ(service->appIcon(kPasswords, 16), nullptr);
    EXPECT_EQ(service->appIcon(kMousepad, 12), nullptr);
    EXPECT_EQ(service->fileIcon("/home/ada/notes.txt", 44), nullptr);
    main.runPending();
    main.runPending();
    EXPECT_NE(service->appIcon(kMousepad, 12), nullptr);
    EXPECT_EQ(*service->fileIcon("/home/ada/notes.txt", 44), "png of /home/ada/notes.txt");
    EXPECT_EQ(iconReads,
              (std::vector<std::string>{"org.xfce.mousepad 32", "org.keepassxc.KeePassXC 32",
                                        "org.xfce.mousepad 24", "/home/ada/notes.txt 88"}));
    EXPECT_EQ(service->iconsLoaded.get(), loaded + 4);
    // No source, or one without an id, has no icon and reads nothing.
    EXPECT_EQ(service->appIcon(std::nullopt, 16), nullptr);
    EXPECT_EQ(service->appIcon(ClipSource{std::nullopt, "Somebody", false}, 16), nullptr);
    EXPECT_EQ(iconReads.size(), 4u);
}

}  // namespace
}  // namespace korvane
