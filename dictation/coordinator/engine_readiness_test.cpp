// Which engines can run: an action without its engine or model says what to do, and a model kept
// ready is loaded.

#include "dictation/coordinator/engine_readiness.h"

#include <gtest/gtest.h>

#include "core/uuid.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/testing/coordinator_fixture.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

class EngineReadinessTest : public testing::CoordinatorFixture {};

TEST_F(EngineReadinessTest, AnActionWhoseEngineOrModelIsMissingSaysWhatToDoAndOpensItsPage) {
    using Keys = HotKeyManager;
    const std::string remote = "remote:6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8";
    struct Row {
        const char* name;
        Keys::Action Keys::*action;
        std::string cleanupEngine;
        std::string translationEngine;
        bool modelDownloaded;
        ReminderAccessStanding reminders;
        std::string message;
        std::optional<SettingsPage> page;
    };
    const auto granted = ReminderAccessStanding::granted;
    const std::vector<Row> rows = {
        {"correct, local", &Keys::onCorrectSelection, "builtin", "builtin", true, granted,
         "Download the cleanup model first.", DictationSettingsPage::cleanup},
        {"correct, remote", &Keys::onCorrectSelection, remote, "builtin", true, granted,
         "Can't reach the LLM server. Is it running?", DictationSettingsPage::cleanup},
        {"edit", &Keys::onEditSelectionToggle, "builtin", "builtin", true, granted,
         "Download the cleanup model first.", DictationSettingsPage::cleanup},
        {"edit, no speech model", &Keys::onEditSelectionHoldBegin, "builtin", "builtin", false,
         granted, "Download Parakeet first.", DictationSettingsPage::speechModel},
        {"translate selection", &Keys::onTranslateSelection, "builtin", "builtin", true, granted,
         "Download the translation model first.", DictationSettingsPage::translation},
        {"translated dictation", &Keys::onTranslateToggle, "builtin", remote, true, granted,
         "Can't reach the LLM server. Is it running?", DictationSettingsPage::translation},
        {"reminder, no speech model", &Keys::onReminderToggle, "builtin", "builtin", false, granted,
         "Download Parakeet first.", DictationSettingsPage::speechModel},
        {"reminder, not connected", &Keys::onReminderHoldBegin, "builtin", "builtin", true,
         ReminderAccessStanding::denied, "Connect Korvane to Reminders first.", std::nullopt},
    };
    coordinator_->start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settings_.cleanupEngineID.set(row.cleanupEngine);
        settings_.translationEngineID.set(row.translationEngine);
        readyEngines_.clear();  // no engine can run
        model_ = {ModelEngine::parakeetUltra, "Parakeet", row.modelDownloaded, false};
        setReminderAccess(row.reminders);
        openedSettings_.clear();
        sounds_.clear();
        selectText("teh text");

        (coordinator_->hotKeys().*row.action)();
        queue().runPending();

        EXPECT_EQ(coordinator_->statusMessage.get(), row.message);
        EXPECT_EQ(coordinator_->state.get(), State::idle);
        const std::vector<SettingsDestination> opened =
            row.page ? std::vector<SettingsDestination>{{SettingsPane::dictation, *row.page}}
                     : std::vector<SettingsDestination>{};
        EXPECT_EQ(openedSettings_, opened);
        EXPECT_TRUE(sounds_.empty()) << "nothing started";
        EXPECT_FALSE(recorder_.isRecording.get());
    }
    EXPECT_TRUE(correction_.calls.empty());
    EXPECT_TRUE(translation_.calls.empty());
    EXPECT_TRUE(calls_.empty()) << "the island is not running, so it is not opened";

    islandRunning_ = true;
    coordinator_->beginReminderCapture();
    EXPECT_EQ(calls_, (std::vector<std::string>{"openIsland Reminders"}));
}

TEST_F(EngineReadinessTest, AModelKeptReadyIsLoadedWhenInstalled) {
    settings_.keepModelReady.set(false);
    coordinator_->start();
    queue().runPending();
    EXPECT_EQ(transcriber_->prewarms, 0);
    settings_.keepModelReady.set(true);
    queue().runPending();
    EXPECT_EQ(transcriber_->prewarms, 1);
    settings_.selectedModelID.set("parakeet-ultra-0.6b-int8");
    queue().runPending();
    EXPECT_EQ(transcriber_->prewarms, 2);

    modelInstalled_ = false;
    settings_.selectedModelID.set("apple-speech-analyzer");
    queue().runPending();
    EXPECT_EQ(transcriber_->prewarms, 2) << "a missing model is not loaded";
    settings_.keepModelReady.set(false);
    settings_.selectedModelID.set("parakeet-ultra-0.6b-int8");
    modelInstalled_ = true;
    queue().runPending();
    EXPECT_EQ(transcriber_->prewarms, 2);
}

}  // namespace
}  // namespace korvane
