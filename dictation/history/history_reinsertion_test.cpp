#include "dictation/history/history_reinsertion.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "dictation/coordinator/text_insertion.h"
#include "dictation/seam/caret_reader.h"
#include "platform/sim/input/accessibility_sim.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

// Records what reaches the focused field, with the two settings the insertion was handed.
class InsertionRecorder final : public TextInsertion {
public:
    struct Call {
        std::string text;
        int deleteBefore = 0;
        bool directInput = false;
        bool keepOnClipboard = false;
        bool operator==(const Call&) const = default;
    };

    std::optional<CaretContext> ownFieldCaretContext() override { return own; }
    Result<void> insert(const std::string& text, int deleteBefore, bool directInput,
                        bool keepOnClipboard) override {
        calls.push_back({text, deleteBefore, directInput, keepOnClipboard});
        return {};
    }
    bool modifiersHeld() const override { return false; }

    std::optional<CaretContext> own;
    std::vector<Call> calls;
};

class HistoryReinsertionTest : public ::testing::Test {
protected:
    // The front application's focused field, holding `text` with the caret at its end.
    void focusField(const std::string& text) {
        auto field = std::make_shared<platform::SimTextField>();
        field->text = text;
        field->selection = {static_cast<std::int64_t>(text.size()), 0};
        desktop.systemFocus = field;
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::AccessibilitySim desktop;
    CaretReader reader{desktop};
    InsertionRecorder insertion;
    int leaves = 0;
    std::optional<HistoryReinsertion> service{std::in_place,
                                              HistoryReinsertionEnvironment{
                                                  .mainQueue = harness.mainQueue,
                                                  .settings = settings,
                                                  .insertion = insertion,
                                                  .caretReader = reader,
                                                  .leaveProgram = [this] { ++leaves; },
                                              }};
};

TEST_F(HistoryReinsertionTest, LeavesTheProgramFirstAndTypesOnceTheWindowHadTimeToTakeTheFocus) {
    focusField("");
    service->insertIntoPreviousApp("Hello there.");
    EXPECT_EQ(leaves, 1);
    harness.mainQueue.advanceBy(HistoryReinsertion::kSettleDelay - 1ms);
    EXPECT_TRUE(insertion.calls.empty()) << "the window before has not taken the focus yet";
    harness.mainQueue.advanceBy(1ms);
    ASSERT_EQ(insertion.calls.size(), 1U);
    EXPECT_EQ(insertion.calls[0].text, "Hello there.");
}

// The seam rules join the stored text to the caret as they join a live dictation.
TEST_F(HistoryReinsertionTest, JoinsTheTextToWhatStandsAroundTheCaret) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        std::string text;
        std::string inserted;
    };
    const Case cases[] = {
        {.name = "mid-sentence: no stop, first letter lowered, a space before",
         .before = "I said",
         .after = " and left",
         .text = "Hello there.",
         .inserted = " hello there"},
        {.name = "a lone full stop keeps its only character",
         .before = "Done",
         .after = "",
         .text = ".",
         .inserted = "."},
        {.name = "a new sentence after a full stop",
         .before = "It works.",
         .after = "",
         .text = "next one.",
         .inserted = " Next one."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        insertion.calls.clear();
        auto field = std::make_shared<platform::SimTextField>();
        field->text = c.before + c.after;
        field->selection = {static_cast<std::int64_t>(c.before.size()), 0};
        desktop.systemFocus = field;
        service->insertIntoPreviousApp(c.text);
        harness.mainQueue.advanceBy(HistoryReinsertion::kSettleDelay);
        ASSERT_EQ(insertion.calls.size(), 1U);
        EXPECT_EQ(insertion.calls[0].text, c.inserted);
    }
}

TEST_F(HistoryReinsertionTest, ReadsTheSettingsWhenItTypesAndPrefersTheProgramsOwnEditor) {
    focusField("");
    insertion.own = CaretContext{"Dear Ada,", "", std::nullopt};
    service->insertIntoPreviousApp("thanks");
    // Changed after the press, before the insertion: the later values count.
    settings.directInput.set(true);
    settings.saveTextToClipboard.set(true);
    harness.mainQueue.advanceBy(HistoryReinsertion::kSettleDelay);
    ASSERT_EQ(insertion.calls.size(), 1U);
    EXPECT_EQ(insertion.calls[0], (InsertionRecorder::Call{" thanks", 0, true, true}));
}

TEST_F(HistoryReinsertionTest, AnUnreadableCaretOrAnEmptyTextStillEndsWithoutHarm) {
    desktop.systemFocus = nullptr;
    service->insertIntoPreviousApp("");
    service->insertIntoPreviousApp("Plain words");
    harness.mainQueue.advanceBy(HistoryReinsertion::kSettleDelay);
    ASSERT_EQ(insertion.calls.size(), 2U);
    EXPECT_EQ(insertion.calls[0], (InsertionRecorder::Call{"", 0, false, false}));
    EXPECT_EQ(insertion.calls[1].text, "Plain words");
}

TEST_F(HistoryReinsertionTest, AServiceGoneBeforeItsTimeInsertsNothing) {
    focusField("");
    service->insertIntoPreviousApp("Too late");
    service.reset();
    harness.mainQueue.advanceBy(1s);
    EXPECT_TRUE(insertion.calls.empty());
}

}  // namespace
}  // namespace korvane
