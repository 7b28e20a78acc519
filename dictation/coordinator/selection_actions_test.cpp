// The actions on the selected text: correction, translation and the spoken edit.

#include "dictation/coordinator/selection_actions.h"

#include <gtest/gtest.h>

#include "core/uuid.h"
#include "dictation/coordinator/recording_coordinator.h"
#include "dictation/coordinator/testing/coordinator_fixture.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

class SelectionActionsTest : public testing::CoordinatorFixture {};

TEST_F(SelectionActionsTest, CorrectSelectionReplacesTheSelectionOnlyInTheSameApplication) {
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
        {"corrected",
         {},
         PassOutcome::success("the text"),
         false,
         false,
         {"the text"},
         std::nullopt,
         {"start", "end"},
         true},
        {"nothing selected",
         Read{Read::Kind::nothing, ""},
         PassOutcome::success("x"),
         false,
         false,
         {},
         std::nullopt,
         {},
         false},
        {"selection blocked",
         Read{Read::Kind::blocked, ""},
         PassOutcome::success("x"),
         false,
         false,
         {},
         blocked,
         {},
         false},
        {"nothing to change",
         {},
         std::nullopt,
         false,
         false,
         {},
         std::nullopt,
         {"start", "end"},
         false},
        {"engine failed",
         {},
         PassOutcome::failure("The request timed out."),
         false,
         false,
         {},
         "The request timed out.",
         {"start"},
         false},
        {"switched apps",
         {},
         PassOutcome::success("the text"),
         true,
         false,
         {},
         "You switched apps — nothing was corrected.",
         {"start"},
         false},
        {"typing failed",
         {},
         PassOutcome::success("the text"),
         false,
         true,
         {"the text"},
         "The text could not be typed; it is on the clipboard.",
         {"start"},
         false},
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
        insertion_.result =
            row.typingFails ? Result<void>(fail("xtest", "Window closed.")) : Result<void>();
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

TEST_F(SelectionActionsTest, ATranslatedSelectionGoesToTheIslandOrTheCard) {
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
        {"island declines", translated, true, false, true, false, std::nullopt, {"start", "end"}},
        {"island without handler",
         translated,
         true,
         std::nullopt,
         true,
         false,
         std::nullopt,
         {"start", "end"}},
        {"failed",
         fail("translationFailed", "The translation came back empty."),
         false,
         true,
         false,
         false,
         "The translation came back empty.",
         {"start"}},
        {"nothing to translate",
         std::optional<std::string>(),
         false,
         true,
         false,
         false,
         std::nullopt,
         {"start"}},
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
            indicator_.postTranslation =
                [&islandCards, accepts = *row.islandAccepts](const TranslationResult& card) {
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
        EXPECT_EQ(translation_.calls[0],
                  (std::pair<std::string, std::string>{"Hola amigos", "en"}));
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

TEST_F(SelectionActionsTest, ASpokenEditAppliesTheInstructionToTheSelection) {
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

TEST_F(SelectionActionsTest, ASpokenEditThatGivesNothingSaysWhy) {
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
        {"edited", "shorter", PassOutcome::success("Short."), true, {"Short."}, std::nullopt, true},
        {"edited to nothing", "delete it", PassOutcome::success(""), true, {}, std::nullopt, true},
        {"engine failed",
         "shorter",
         PassOutcome::failure("The request timed out."),
         true,
         {},
         "The request timed out.",
         false},
        {"engine unreachable",
         "shorter",
         PassOutcome::failure("Can't reach the LLM server. Is it running?"),
         true,
         {},
         "Can't reach the LLM server. Is it running?",
         false},
        {"no usable answer",
         "shorter",
         std::nullopt,
         true,
         {},
         "Download the cleanup model first.",
         false},
        {"blank instruction",
         " \t\n ",
         PassOutcome::success("x"),
         false,
         {},
         "No speech detected.",
         false},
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

TEST_F(SelectionActionsTest, AnEditNeedsASelectionOfAtMost4000CharactersAndAHeldKey) {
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

}  // namespace
}  // namespace korvane
