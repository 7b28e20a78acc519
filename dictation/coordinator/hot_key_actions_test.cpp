#include <gtest/gtest.h>

#include "core/uuid.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/testing/coordinator_fixture.h"
#include "settings/default_shortcuts.h"

namespace korvane {
namespace {

// The hot-key actions beyond plain dictation: the selection actions, spoken edits and reminders,
// translated dictation and the shortcuts handed on to the other features.
class HotKeyActionsTest : public testing::CoordinatorFixture {};

TEST_F(HotKeyActionsTest, AnActionWhoseEngineOrModelIsMissingSaysWhatToDoAndOpensItsPage) {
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
        std::optional<std::string> page;
    };
    const auto granted = ReminderAccessStanding::granted;
    const std::vector<Row> rows = {
        {"correct, local", &Keys::onCorrectSelection, "builtin", "builtin", true, granted,
         "Download the cleanup model first.", "cleanup"},
        {"correct, remote", &Keys::onCorrectSelection, remote, "builtin", true, granted,
         "Can't reach the LLM server. Is it running?", "cleanup"},
        {"edit", &Keys::onEditSelectionToggle, "builtin", "builtin", true, granted,
         "Download the cleanup model first.", "cleanup"},
        {"edit, no speech model", &Keys::onEditSelectionHoldBegin, "builtin", "builtin", false,
         granted, "Download Parakeet first.", "speechModel"},
        {"translate selection", &Keys::onTranslateSelection, "builtin", "builtin", true, granted,
         "Download the translation model first.", "translation"},
        {"translated dictation", &Keys::onTranslateToggle, "builtin", remote, true, granted,
         "Can't reach the LLM server. Is it running?", "translation"},
        {"reminder, no speech model", &Keys::onReminderToggle, "builtin", "builtin", false,
         granted, "Download Parakeet first.", "speechModel"},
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
        reminders_.accessStanding.set(row.reminders);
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

TEST_F(HotKeyActionsTest, CorrectSelectionReplacesTheSelectionOnlyInTheSameApplication) {
    struct Row {
        const char* name;
        std::optional<dictation::SelectionRead> read;  // none: the selected field is read
        std::optional<PassOutcome> outcome;
        bool switchApplication;
        bool typingFails;
        std::vector<std::string> inserted;
        std::optional<std::string> status;
        std::vector<std::string> sounds;
        bool posted;
    };
    using Read = dictation::SelectionRead;
    const std::string blocked = "The desktop isn't letting Korvane read this app's selection.";
    const std::vector<Row> rows = {
        {"corrected", {}, PassOutcome::success("the text"), false, false, {"the text"},
         std::nullopt, {"start", "end"}, true},
        {"nothing selected", Read{Read::Kind::nothing, ""}, PassOutcome::success("x"), false,
         false, {}, std::nullopt, {}, false},
        {"selection blocked", Read{Read::Kind::blocked, ""}, PassOutcome::success("x"), false,
         false, {}, blocked, {}, false},
        {"nothing to change", {}, std::nullopt, false, false, {}, std::nullopt,
         {"start", "end"}, false},
        {"engine failed", {}, PassOutcome::failure("The request timed out."), false, false, {},
         "The request timed out.", {"start"}, false},
        {"switched apps", {}, PassOutcome::success("the text"), true, false, {},
         "You switched apps — nothing was corrected.", {"start"}, false},
        {"typing failed", {}, PassOutcome::success("the text"), false, true, {"the text"},
         "The text could not be typed; it is on the clipboard.", {"start"}, false},
    };
    readyEngines_ = {"builtin"};
    coordinator_->start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        coordinator_->statusMessage.set(std::nullopt);
        accessibility_.frontmost = platform::AccessibleApplication{42, "org.example.Editor"};
        selectText("teh text");
        selectionOverride_ = row.read;
        correction_ = {};
        correction_.outcome = row.outcome;
        if (row.switchApplication)
            correction_.beforeAnswer = [this] {
                accessibility_.frontmost = platform::AccessibleApplication{7, "org.example.Mail"};
            };
        insertion_.inserted.clear();
        insertion_.result = row.typingFails ? Result<void>(fail("xtest", "Window closed."))
                                            : Result<void>();
        sounds_.clear();
        posted_.clear();

        coordinator_->hotKeys().onCorrectSelection();
        EXPECT_EQ(coordinator_->state.get(), State::processing) << "busy at once";
        coordinator_->hotKeys().onCorrectSelection();  // ignored while busy
        queue().runPending();

        EXPECT_EQ(correction_.calls.size(), row.read ? 0u : 1u);
        if (!row.read) {
            EXPECT_EQ(correction_.calls[0], std::vector<std::string>{"teh text"});
        }
        EXPECT_EQ(insertion_.inserted, row.inserted);
        EXPECT_EQ(coordinator_->statusMessage.get(), row.status);
        EXPECT_EQ(sounds_, row.sounds);
        EXPECT_EQ(posted_, row.posted ? std::vector<std::string>{"korvane.didCorrectSelection"}
                                      : std::vector<std::string>{});
        EXPECT_EQ(coordinator_->state.get(), State::idle);
        if (row.typingFails) {
            EXPECT_EQ(pasteboard_.data(platform::Pasteboard::kTextType), "the text");
        }
    }
}

TEST_F(HotKeyActionsTest, ATranslatedSelectionGoesToTheIslandOrTheCard) {
    struct Row {
        const char* name;
        Result<std::optional<std::string>> result;
        bool islandCarries;
        std::optional<bool> islandAccepts;  // none: the island installed no handler
        bool card;
        bool onClipboard;
        std::optional<std::string> status;
        std::vector<std::string> sounds;
    };
    const std::optional<std::string> translated("Hello friends");
    const std::vector<Row> rows = {
        {"card", translated, false, true, true, false, std::nullopt, {"start", "end"}},
        {"island takes it", translated, true, true, false, true, std::nullopt, {"start", "end"}},
        {"island declines", translated, true, false, true, false, std::nullopt,
         {"start", "end"}},
        {"island without handler", translated, true, std::nullopt, true, false, std::nullopt,
         {"start", "end"}},
        {"failed", fail("translationFailed", "The translation came back empty."), false, true,
         false, false, "The translation came back empty.", {"start"}},
        {"nothing to translate", std::optional<std::string>(), false, true, false, false,
         std::nullopt, {"start"}},
    };
    readyEngines_ = {"builtin"};
    settings_.selectionTranslationTargetLanguage.set("xx");  // no such language: English
    coordinator_->start();
    std::vector<TranslationResult> islandCards;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        selectText("Hola amigos");
        pasteboard_.write({{std::string(platform::Pasteboard::kTextType), "earlier"}});
        translation_ = {};
        translation_.result = row.result;
        indicator_.ridudCarries.set(row.islandCarries);
        indicator_.postTranslation = {};
        if (row.islandAccepts)
            indicator_.postTranslation = [&islandCards, accepts = *row.islandAccepts](
                                             const TranslationResult& card) {
                islandCards.push_back(card);
                return accepts;
            };
        translationCards_.clear();
        islandCards.clear();
        sounds_.clear();
        posted_.clear();
        coordinator_->statusMessage.set(std::nullopt);

        coordinator_->hotKeys().onTranslateSelection();
        queue().runPending();

        ASSERT_EQ(translation_.calls.size(), 1u);
        EXPECT_EQ(translation_.calls[0], (std::pair<std::string, std::string>{"Hola amigos", "en"}));
        const TranslationResult card{"Hola amigos", "Hello friends", "en"};
        EXPECT_EQ(translationCards_, row.card ? std::vector<TranslationResult>{card}
                                              : std::vector<TranslationResult>{});
        if (row.islandAccepts && row.islandCarries && row.result && row.result.value()) {
            EXPECT_EQ(islandCards, std::vector<TranslationResult>{card});
        }
        EXPECT_EQ(pasteboard_.data(platform::Pasteboard::kTextType),
                  row.onClipboard ? "Hello friends" : "earlier");
        EXPECT_EQ(coordinator_->statusMessage.get(), row.status);
        EXPECT_EQ(sounds_, row.sounds);
        const bool translatedText = row.result && row.result.value();
        EXPECT_EQ(posted_, translatedText
                               ? std::vector<std::string>{"korvane.didTranslateSelection"}
                               : std::vector<std::string>{});
        EXPECT_EQ(coordinator_->state.get(), State::idle);
    }
}

TEST_F(HotKeyActionsTest, ASpokenEditAppliesTheInstructionToTheSelection) {
    readyEngines_ = {"builtin"};
    coordinator_->start();
    selectText("see you tomorow");
    edit_.outcome = PassOutcome::success("See you tomorrow.");
    const std::size_t records = history_.records.get().size();

    coordinator_->hotKeys().onEditSelectionToggle();
    EXPECT_EQ(coordinator_->state.get(), State::processing) << "busy while the selection is read";
    queue().runPending();
    ASSERT_EQ(coordinator_->state.get(), State::recording);
    EXPECT_TRUE(indicator_.style.get().editing);
    EXPECT_EQ(sounds_, std::vector<std::string>{"start"});
    transcriber_->liveResult = std::string("  fix the spelling\n");
    audio_.inputEngine()->deliverFloat(std::vector<float>(8000, 0.25f));
    queue().runPending();
    coordinator_->hotKeys().onEditSelectionToggle();  // its own key stops it
    queue().runPending();

    ASSERT_EQ(edit_.calls.size(), 1u);
    EXPECT_EQ(edit_.calls[0], (std::vector<std::string>{"see you tomorow", "fix the spelling"}));
    EXPECT_EQ(editLabels_.back(), "fix the spelling") << "the HUD shows the instruction";
    EXPECT_EQ(insertion_.inserted, std::vector<std::string>{"See you tomorrow."});
    EXPECT_EQ(insertion_.deletes, std::vector<int>{0}) << "the typed text replaces the selection";
    EXPECT_EQ(posted_, std::vector<std::string>{"korvane.didEditSelection"});
    EXPECT_EQ(coordinator_->state.get(), State::idle);
    EXPECT_FALSE(coordinator_->statusMessage.get());
    EXPECT_EQ(history_.records.get().size(), records) << "an edit is not a dictation";
    EXPECT_FALSE(coordinator_->lastTranscription.get());
}

TEST_F(HotKeyActionsTest, ASpokenEditThatGivesNothingSaysWhy) {
    struct Row {
        const char* name;
        std::string transcript;
        std::optional<PassOutcome> outcome;
        bool engineAsked;
        std::vector<std::string> inserted;
        std::optional<std::string> status;
        bool posted;
    };
    const std::vector<Row> rows = {
        {"edited", "shorter", PassOutcome::success("Short."), true, {"Short."}, std::nullopt,
         true},
        {"edited to nothing", "delete it", PassOutcome::success(""), true, {}, std::nullopt,
         true},
        {"engine failed", "shorter", PassOutcome::failure("The request timed out."), true, {},
         "The request timed out.", false},
        {"engine unreachable", "shorter",
         PassOutcome::failure("Can't reach the LLM server. Is it running?"), true, {},
         "Can't reach the LLM server. Is it running?", false},
        {"no usable answer", "shorter", std::nullopt, true, {},
         "Download the cleanup model first.", false},
        {"blank instruction", " \t\n ", PassOutcome::success("x"), false, {},
         "No speech detected.", false},
    };
    readyEngines_ = {"builtin"};
    settings_.voiceCommandsEnabled.set(true);
    coordinator_->start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        selectText("A rather long sentence.");
        edit_ = {};
        edit_.outcome = row.outcome;
        insertion_.inserted.clear();
        posted_.clear();
        coordinator_->statusMessage.set(std::nullopt);

        coordinator_->hotKeys().onEditSelectionHoldBegin();
        queue().runPending();
        ASSERT_EQ(coordinator_->state.get(), State::recording);
        transcriber_->liveResult = row.transcript;
        audio_.inputEngine()->deliverFloat(std::vector<float>(8000, 0.25f));
        queue().runPending();
        coordinator_->hotKeys().onEditSelectionHoldEnd();
        queue().runPending();

        EXPECT_EQ(edit_.calls.size(), row.engineAsked ? 1u : 0u);
        EXPECT_EQ(insertion_.inserted, row.inserted);
        EXPECT_EQ(coordinator_->statusMessage.get(), row.status);
        EXPECT_EQ(posted_, row.posted ? std::vector<std::string>{"korvane.didEditSelection"}
                                      : std::vector<std::string>{});
        EXPECT_EQ(coordinator_->state.get(), State::idle);
        EXPECT_EQ(indicator_.phase.get().kind, DictationIndicator::Phase::Kind::idle)
            << "the HUD is hidden";
    }

    // The spoken discard command cancels a pending edit; the next dictation is a plain one.
    selectText("keep me");
    edit_ = {};
    coordinator_->hotKeys().onEditSelectionToggle();
    queue().runPending();
    speakAndStop("scratch that");
    EXPECT_EQ(coordinator_->statusMessage.get(), "Dictation discarded.");
    EXPECT_TRUE(edit_.calls.empty());
    insertion_.inserted.clear();
    transcriber_->liveResult = std::string("hello world");
    dictate();
    EXPECT_TRUE(edit_.calls.empty());
    EXPECT_EQ(insertion_.inserted.size(), 1u);
}

TEST_F(HotKeyActionsTest, AnEditNeedsASelectionOfAtMost4000CharactersAndAHeldKey) {
    readyEngines_ = {"builtin"};
    coordinator_->start();

    selectText(std::string(4001, 'a'));
    coordinator_->hotKeys().onEditSelectionToggle();
    queue().runPending();
    EXPECT_EQ(coordinator_->statusMessage.get(), "The text is too long to process.");
    EXPECT_EQ(coordinator_->state.get(), State::idle);

    selectText(std::string(4000, 'a'));
    coordinator_->hotKeys().onEditSelectionToggle();
    queue().runPending();
    EXPECT_EQ(coordinator_->state.get(), State::recording);
    coordinator_->stopRecording(false);

    // Nothing selected: back to idle without a word.
    accessibility_.systemFocus.reset();
    selectionOverride_ = dictation::SelectionRead{};
    coordinator_->statusMessage.set(std::nullopt);
    sounds_.clear();
    coordinator_->hotKeys().onEditSelectionToggle();
    queue().runPending();
    EXPECT_EQ(coordinator_->state.get(), State::idle);
    EXPECT_FALSE(coordinator_->statusMessage.get());
    EXPECT_TRUE(sounds_.empty());
    selectionOverride_.reset();

    // The hold key released while the microphone question is open: nothing is recorded.
    selectText("some text");
    audio_.devicesSim().authorization = platform::MicrophoneAuthorization::notDetermined;
    coordinator_->hotKeys().onEditSelectionHoldBegin();
    queue().runPending();
    ASSERT_EQ(audio_.devicesSim().pendingMicrophoneRequests(), 1u);
    coordinator_->hotKeys().onEditSelectionHoldEnd();
    audio_.devicesSim().answerMicrophoneRequests(true);
    queue().runPending();
    EXPECT_EQ(coordinator_->state.get(), State::idle);
    EXPECT_FALSE(recorder_.isRecording.get());
    EXPECT_TRUE(sounds_.empty());
}

TEST_F(HotKeyActionsTest, ASpokenReminderIsAddedAndConfirmed) {
    struct Row {
        const char* name;
        std::string transcript;
        std::optional<Result<ReminderItem>> added;  // none: the sim adds it
        bool islandTakesReceipt;
        std::vector<std::string> parsed;
        std::optional<std::string> status;
        std::optional<std::string> hudMessage;
        std::vector<std::string> calls;
    };
    const std::vector<Row> rows = {
        {"confirmed on the HUD", "  call Anne tomorrow \n", std::nullopt, false,
         {"call Ann tomorrow"}, std::nullopt, "Reminder added.",
         {"showReminderReceipt call Ann tomorrow"}},
        {"receipt in the island", "call Anne tomorrow", std::nullopt, true,
         {"call Ann tomorrow"}, std::nullopt, std::nullopt,
         {"showReminderReceipt call Ann tomorrow"}},
        {"store refused it", "call Anne",
         Result<ReminderItem>(fail("reminders", "The reminders list is read-only.")), false,
         {"call Ann"}, "The reminders list is read-only.", "The reminders list is read-only.",
         {}},
        {"nothing said", " \t ", std::nullopt, false, {}, "No speech detected.", std::nullopt,
         {}},
    };
    vocabulary_.rules.set({VocabularyRule{Uuid::random(), "Anne", "Ann"}});
    reminders_.accessStanding.set(ReminderAccessStanding::granted);
    coordinator_->start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        reminders_.parsed.clear();
        reminders_.addResult = row.added;
        islandTakesReceipts_ = row.islandTakesReceipt;
        calls_.clear();
        coordinator_->statusMessage.set(std::nullopt);

        coordinator_->hotKeys().onReminderToggle();
        queue().runPending();
        ASSERT_EQ(coordinator_->state.get(), State::recording);
        EXPECT_TRUE(indicator_.style.get().reminding);
        transcriber_->liveResult = row.transcript;
        audio_.inputEngine()->deliverFloat(std::vector<float>(8000, 0.25f));
        queue().runPending();
        coordinator_->hotKeys().onReminderToggle();
        queue().runPending();

        std::vector<std::string> parsed;
        for (const auto& phrase : reminders_.parsed)
            parsed.push_back(phrase.phrase);
        EXPECT_EQ(parsed, row.parsed);
        EXPECT_EQ(coordinator_->statusMessage.get(), row.status);
        EXPECT_EQ(calls_, row.calls);
        EXPECT_EQ(hudPanel_.visible, row.hudMessage.has_value());
        if (row.hudMessage) {
            EXPECT_EQ(hudPanel_.mode(), RecordingHUDMode::message(*row.hudMessage));
        }
        EXPECT_EQ(indicator_.phase.get().kind, DictationIndicator::Phase::Kind::idle);
        EXPECT_EQ(coordinator_->state.get(), State::idle);
        EXPECT_TRUE(insertion_.inserted.empty()) << "a reminder is not typed";
        queue().advanceBy(RecordingCoordinator::kStatusDuration);
        EXPECT_FALSE(hudPanel_.visible) << "the message goes after its time";
    }
    EXPECT_EQ(reminders_.added.size(), 3u);
    EXPECT_TRUE(history_.records.get().empty());
}

TEST_F(HotKeyActionsTest, TheReminderKeysActOnlyOnAReminderAndFollowTheAccess) {
    settings_.reminderShortcut.set(DefaultShortcuts::editSelection());
    coordinator_->start();
    HotKeyManager& keys = coordinator_->hotKeys();
    EXPECT_FALSE(keys.reminder.isEnabled()) << "reminders not connected";
    reminders_.accessStanding.set(ReminderAccessStanding::granted);
    EXPECT_TRUE(keys.reminder.isEnabled());

    keys.onToggle();  // a dictation records
    queue().runPending();
    ASSERT_EQ(coordinator_->state.get(), State::recording);
    keys.onReminderToggle();
    keys.onReminderHoldBegin();
    keys.onReminderHoldEnd();
    queue().runPending();
    EXPECT_EQ(coordinator_->state.get(), State::recording) << "not a reminder's recording";
    keys.onToggle();
    queue().runPending();
    EXPECT_EQ(insertion_.inserted.size(), 1u);
    EXPECT_TRUE(reminders_.added.empty());

    keys.onReminderHoldBegin();
    queue().runPending();
    keys.onReminderHoldEnd();
    queue().runPending();
    EXPECT_EQ(reminders_.added.size(), 1u);

    reminders_.accessStanding.set(ReminderAccessStanding::denied);
    EXPECT_FALSE(keys.reminder.isEnabled());
}

TEST_F(HotKeyActionsTest, ATranslatedDictationTranslatesIntoTheTargetOrSpanish) {
    readyEngines_ = {"builtin"};
    vocabulary_.rules.set({VocabularyRule{Uuid::random(), "colour", "color"}});
    coordinator_->start();
    for (const auto& [stored, used] : std::vector<std::pair<std::string, std::string>>{
             {"de", "de"}, {"xx", "es"}}) {
        settings_.translationTargetLanguage.set(stored);
        translation_ = {};
        transcriber_->liveResult = std::string("the colour period");
        coordinator_->hotKeys().onTranslateHoldBegin();
        queue().runPending();
        audio_.inputEngine()->deliverFloat(std::vector<float>(8000, 0.25f));
        queue().runPending();
        coordinator_->hotKeys().onTranslateHoldEnd();
        queue().runPending();
        ASSERT_EQ(translation_.calls.size(), 1u);
        EXPECT_EQ(translation_.calls[0],
                  (std::pair<std::string, std::string>{"the color period", used}))
            << "vocabulary rules before translation, no spoken punctuation";
    }
    EXPECT_EQ(insertion_.inserted.size(), 2u);

    // A failed translation types nothing and says why.
    translation_.result = fail("translationFailed", "The translation came back empty.");
    coordinator_->hotKeys().onTranslateToggle();
    queue().runPending();
    coordinator_->hotKeys().onTranslateToggle();
    queue().runPending();
    EXPECT_EQ(translation_.calls.size(), 2u);
    EXPECT_EQ(insertion_.inserted.size(), 2u);
    EXPECT_EQ(coordinator_->statusMessage.get(), "The translation came back empty.");
    EXPECT_EQ(coordinator_->state.get(), State::idle);
}

TEST_F(HotKeyActionsTest, TheOtherFeaturesShortcutsAreHandedOn) {
    using Keys = HotKeyManager;
    struct Row {
        const char* name;
        Keys::Action Keys::*action;
        bool panelShown;
        bool islandRunning;
        bool onQuickControls;
        std::vector<std::string> calls;
        bool quickControlsPosted;
    };
    const std::vector<Row> rows = {
        {"assistant, hidden", &Keys::onAssistantToggle, false, true, false,
         {"showAssistantPanel"}, false},
        {"assistant, shown", &Keys::onAssistantToggle, true, true, false,
         {"hideAssistantPanel"}, false},
        {"answer", &Keys::onAssistantAnswer, true, true, false,
         {"showAssistantPanel", "assistantAnswerNow"}, false},
        {"listen", &Keys::onAssistantListenToggle, false, true, false,
         {"showAssistantPanel", "assistantToggleListening"}, false},
        {"meeting", &Keys::onMeetingRecordToggle, false, true, false,
         {"toggleMeetingRecording"}, false},
        {"ask bar", &Keys::onAskBarToggle, false, true, false, {"islandShortcut 2"}, false},
        {"quick panel", &Keys::onQuickPanelToggle, false, true, false,
         {"openIsland Quick Controls"}, true},
        {"quick panel, shown", &Keys::onQuickPanelToggle, false, true, true, {"foldIsland"},
         false},
        {"quick panel, no island", &Keys::onQuickPanelToggle, false, false, false, {}, false},
        {"island", &Keys::onIslandToggle, false, true, false, {"islandShortcut 0"}, false},
        {"settings", &Keys::onOpenSettings, false, true, false, {"showSettingsWindow"}, false},
        {"screenshot", &Keys::onScreenshot, false, true, false, {"islandShortcut 3"}, false},
        {"screenshot text", &Keys::onScreenshotText, false, true, false, {"islandShortcut 4"},
         false},
        {"screen recording", &Keys::onScreenRecording, false, true, false,
         {"toggleScreenRecording"}, false},
        {"colour picker", &Keys::onColorPicker, false, true, false, {"toggleColorPicker"},
         false},
        {"camera mirror", &Keys::onCameraMirror, false, true, false, {"toggleCameraMirror"},
         false},
        {"microphone mute", &Keys::onMicrophoneMute, false, true, false,
         {"toggleMicrophoneMute"}, false},
    };
    coordinator_->start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        assistantPanelShown_ = row.panelShown;
        islandRunning_ = row.islandRunning;
        islandOnQuickControls_ = row.onQuickControls;
        calls_.clear();
        posted_.clear();
        (coordinator_->hotKeys().*row.action)();
        EXPECT_EQ(calls_, row.calls);
        EXPECT_EQ(posted_, row.quickControlsPosted
                               ? std::vector<std::string>{"korvane.quickControlsDidShow"}
                               : std::vector<std::string>{});
        EXPECT_EQ(coordinator_->state.get(), State::idle);
    }

    // Escape goes to a running colour pick first.
    colorPickRunning_ = true;
    EXPECT_TRUE(coordinator_->hotKeys().escapeInterceptor());
    colorPickRunning_ = false;
    EXPECT_FALSE(coordinator_->hotKeys().escapeInterceptor());
}

}  // namespace
}  // namespace korvane
