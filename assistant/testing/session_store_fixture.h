#pragma once

// The session store's test fixture: a temporary Application Support folder, a manual main queue,
// a real archive queue that a test can hold, the "AssistantSessions" log lines and a stand-in for
// the session pictures over the picture codec sim. Test code only.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assistant/sessions/assistant_screenshot_store.h"
#include "assistant/sessions/assistant_session_json.h"
#include "assistant/sessions/assistant_session_store.h"
#include "core/files/atomic_file.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "core/testing/temp_folder.h"
#include "core/time/iso8601.h"
#include "platform/sim/media/picture_codec_sim.h"

namespace korvane::testing {

// Holds the archive queue until opened (or destroyed), so a write stays in flight.
class QueueGate {
public:
    explicit QueueGate(SerialQueue& queue) {
        queue.post([opened = opened_.get_future().share()] { opened.wait(); });
    }
    ~QueueGate() { open(); }
    void open() {
        if (!isOpen_)
            opened_.set_value();
        isOpen_ = true;
    }

private:
    std::promise<void> opened_;
    bool isOpen_ = false;
};

struct SessionStoreFixture : ::testing::Test {
    static WallTime at(const char* text) { return *parseIso8601(text); }

    static AssistantSessionRecord record(const char* started, std::size_t lines = 1,
                                         std::size_t answers = 1) {
        AssistantSessionRecord r{.id = Uuid::random(),
                                 .startedAt = at(started),
                                 .endedAt = at(started) + std::chrono::minutes(30)};
        for (std::size_t i = 0; i < lines; ++i)
            r.lines.push_back({AssistantSessionLine::Kind::them, "line " + std::to_string(i),
                               r.startedAt + std::chrono::minutes(i), std::nullopt});
        for (std::size_t i = 0; i < answers; ++i)
            r.answers.push_back({.text = "answer " + std::to_string(i),
                                 .model = "m",
                                 .date = r.startedAt + std::chrono::minutes(i)});
        return r;
    }

    std::unique_ptr<AssistantSessionStore> open(AppSettings* settings = nullptr,
                                                std::function<std::set<Uuid>()> inUse = {}) {
        AssistantSessionStoreEnvironment environment;
        environment.archiveQueue = &queue;
        environment.settings = settings;
        environment.sessionIDsInUse = std::move(inUse);
        // A fresh picture store reads the folder as a launch does.
        screenshots = std::make_unique<AssistantScreenshotStore>(
            folder / AssistantScreenshotStore::kFolderName, codec, decodeQueue, mainQueue);
        environment.screenshots = screenshots.get();
        environment.continuousTimers = continuousTimers;
        return std::make_unique<AssistantSessionStore>(folder, mainQueue, std::move(environment));
    }

    // Lets the archive queue finish and delivers its completions, follow-ups included.
    void settle() {
        for (int round = 0; round < 4; ++round) {
            ASSERT_TRUE(queue.waitForQueuedTasks(korvane::testing::kEventDeadline));
            mainQueue.runPending();
        }
    }

    std::filesystem::path archivePath() const { return folder / "assistant-sessions.json"; }
    std::filesystem::path livePath(Uuid id) const {
        return folder / ("assistant-session-live-" + id.toString() + ".json");
    }
    void writeFile(const std::filesystem::path& path, std::string_view text) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(writeFileAtomically(path, text));
    }
    std::string readText(const std::filesystem::path& path) {
        auto text = readFile(path);
        return text ? *text : std::string("<" + text.error().code + ">");
    }
    void writeArchive(const std::vector<AssistantSessionRecord>& records) {
        writeFile(archivePath(), encodeAssistantSessionArchive(records));
    }
    std::vector<AssistantSessionRecord> archiveOnDisk() {
        auto records = decodeAssistantSessionArchive(readText(archivePath()));
        EXPECT_TRUE(records) << records.error().message;
        return records ? *records : std::vector<AssistantSessionRecord>{};
    }
    // File names in the folder, sorted.
    std::vector<std::string> entries() {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A non-empty folder where the archive goes, so that renaming a new archive over it fails.
    void blockArchive() {
        std::filesystem::remove(archivePath());
        std::filesystem::create_directories(archivePath() / "blocker");
    }
    void unblockArchive() { std::filesystem::remove_all(archivePath()); }
    bool logged(std::string_view text) {
        for (const std::string& message : logs.messages())
            if (message.find(text) != std::string::npos)
                return true;
        return false;
    }

    TempFolder temp;
    std::filesystem::path folder = temp.path() / "Korvane";
    ManualScheduler mainQueue{*parseIso8601("2026-06-01T12:00:00Z")};
    // The timers that count sleep, when a test sets them apart; none: the main queue's.
    Scheduler* continuousTimers = nullptr;
    SerialQueue queue{"test.assistant-archive"};
    LogCapture logs{"AssistantSessions"};
    // The session pictures: placed as files, read by the picture store that open() makes.
    void placePicture(Uuid id) {
        writeFile(folder / AssistantScreenshotStore::kFolderName / (id.toString() + "@2x.png"),
                  "png");
    }
    std::set<Uuid> storedPictures() const {
        std::set<Uuid> ids;
        for (const auto& [id, file] : screenshots->stored())
            ids.insert(id);
        return ids;
    }
    std::set<Uuid> picturesOnDisk() const {
        std::set<Uuid> ids;
        for (const auto& [id, file] :
             AssistantScreenshotStore::scan(folder / AssistantScreenshotStore::kFolderName))
            ids.insert(id);
        return ids;
    }

    platform::PictureCodecSim codec;
    ManualExecutor decodeQueue;
    std::unique_ptr<AssistantScreenshotStore> screenshots;
};

}  // namespace korvane::testing
