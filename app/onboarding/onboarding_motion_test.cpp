// The first-run window's set-up and practice steps as the program draws them, over the window's
// view model and the desktop's sims, moving on their curves frame by frame on the animation
// clock: the note under the cards while Continue is blocked, the Optional section and its
// chevron; an exercise's done message, its chip's check mark and the dictation's status. What
// fades out takes no input while it does, and an exercise that shows no editor takes no typing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEasingCurve>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/onboarding/onboarding_practice_view_model.h"
#include "app/onboarding/testing/onboarding_window_sims.h"
#include "app/view_registry/view_loader.h"
#include "core/testing/event_deadline.h"
#include "ui/testing/accessible_item.h"
#include "ui/testing/item_values.h"
#include "ui/testing/observed_motion.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/stepped_animation_clock.h"
#include "ui/testing/still_window.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;
using korvane::testing::easedMotion;
using korvane::testing::isOfType;
using korvane::testing::springMotion;

class OnboardingMotionTest : public ::testing::Test, public OnboardingWindowSims {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    OnboardingMotionTest() { configureQmlEngine(scene.engine); }

    // The window's page `file` at `step`, over the window's view model, shown in its window.
    void showPage(OnboardingStep step, const char* file) {
        settings.onboardingStep.set(rawValue(step));
        window = openWindow();
        const std::string problem =
            scene.loadFile((std::string("qrc:/qt/qml/Korvane/App/") + file).c_str(), {720, 520},
                           {{"viewModel", QVariant::fromValue(window.get())},
                            {"width", 720},
                            {"height", 520}});
        ASSERT_EQ(problem, "");
        scene.window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window, korvane::testing::kEventDeadlineMs));
    }

    // The first item under `under` (the page), shown or not, that `accepts`.
    QQuickItem* itemWhere(const std::function<bool(QQuickItem*)>& accepts,
                          QQuickItem* under = nullptr) const {
        const auto found =
            korvane::testing::itemsShownOrNot(under ? under : scene.root.get(), "", accepts);
        return found.empty() ? nullptr : found.front();
    }
    QQuickItem* symbol(const char* name, QQuickItem* under = nullptr) const {
        return itemWhere(
            [&](QQuickItem* item) {
                return isOfType(item, "SymbolIcon") && item->property("symbol").toString() == name;
            },
            under);
    }

    QVariant seen(QQuickItem* item, const char* property, const std::function<void()>& change,
                  const QVariant& motion) {
        return korvane::testing::observedMotion(clock, item, property, change, motion);
    }

    bool fadesWithoutInput(QQuickItem* item, const std::function<void()>& change) {
        return korvane::testing::fadesOutWithoutInput(clock, item, change);
    }

    std::unique_ptr<OnboardingViewModel> window;
    korvane::testing::QmlScene scene;
    korvane::testing::SteppedAnimationClock clock;
};

TEST_F(OnboardingMotionTest, TheBlockedNoteAndTheOptionalSectionMoveOnTheirCurves) {
    settings.selectedModelID.set(ASRModel::all().back().id);
    showPage(OnboardingStep::setup, "OnboardingSetupPage.qml");
    QQuickItem* note = itemWhere([](QQuickItem* item) {
        return isOfType(item, "Disclosure") && item->property("shownNote").isValid();
    });
    QQuickItem* optional = itemWhere([&](QQuickItem* item) {
        return isOfType(item, "Disclosure") && item != note;
    });
    QQuickItem* chevron = symbol("chevron.down");
    ASSERT_NE(note, nullptr);
    ASSERT_NE(optional, nullptr);
    ASSERT_FALSE(window->canContinue()) << "the speech model is not there";
    const auto grant = [&](bool speechModel) {
        audio.authorization = platform::MicrophoneAuthorization::authorized;
        shortcutsLive = true;
        speechStates.set({{ASRModel::all().back().id,
                           speechModel ? ModelDownloadState::downloading(0.1)
                                       : ModelDownloadState::notDownloaded()}});
        harness.mainQueue.advanceBy(1s);
    };
    const QVariant noteMotion = easedMotion(250, QEasingCurve::InOutQuad);
    const QVariant sectionSpring = springMotion(0.35, 0.85);
    korvane::testing::expectItemValues({
        {"while Continue is blocked, the note shows",
         [&] { return note->isVisible() && note->opacity() == 1; }, true},
        {"its words stand 12 under the cards",
         [&] { return note->property("content").value<QQuickItem*>()->childItems().at(0)->y(); },
         12},
        {"once dictation can work, it goes over 0.25 s, easing in and out",
         [&] { return seen(note, "opacity", [&] { grant(true); }, noteMotion); }, noteMotion},
        {"taking its room with it",
         [&] { return note->isVisible() ? -1 : note->implicitHeight(); }, 0},
        {"blocked again, it comes back the same way",
         [&] { return seen(note, "opacity", [&] { grant(false); }, noteMotion); }, noteMotion},
        {"and keeps its words", [&] { return note->property("shownNote").toString().isEmpty(); },
         false},
        {"the Optional section opens on its spring of 0.35 s, damping 0.85",
         [&] { return seen(optional, "openness", [&] { window->toggleOptional(); }, sectionSpring); },
         sectionSpring},
        {"to its rows' height",
         [&] {
             // Its layout sets that height as the window lays out its next frame.
             return korvane::testing::waitForFrame(*optional->window()) &&
                    optional->height() ==
                        optional->property("content").value<QQuickItem*>()->implicitHeight();
         },
         true},
        {"its chevron turns back on the same spring as it closes",
         [&] { return seen(chevron, "rotation", [&] { window->toggleOptional(); }, sectionSpring); },
         sectionSpring},
        {"and the section closes with it", [&] { return optional->isVisible(); }, false},
        {"closing, its rows take no input",
         [&] {
             window->toggleOptional();
             korvane::testing::letMotionsEnd(clock);
             return fadesWithoutInput(optional, [&] { window->toggleOptional(); });
         },
         true},
    });
}

TEST_F(OnboardingMotionTest, ADoneExerciseAndTheDictationsStatusMoveOnThePagesSpring) {
    showPage(OnboardingStep::practice, "OnboardingPracticePage.qml");
    OnboardingPracticeViewModel* practice = window->practice();
    ASSERT_NE(practice, nullptr);
    QQuickItem* chip = korvane::testing::namedItem(scene.root.get(), QStringLiteral("Dictate"));
    ASSERT_NE(chip, nullptr);
    QQuickItem* check = symbol("checkmark", chip);
    QQuickItem* doneText = itemWhere([&](QQuickItem* item) {
        return isOfType(item, "QQuickText") &&
               item->property("text").toString() == practice->doneMessage();
    });
    QQuickItem* message = doneText ? doneText->parentItem() : nullptr;
    QQuickItem* listening =
        itemWhere([](QQuickItem* item) { return isOfType(item, "IslandVoiceBars"); });
    listening = listening ? listening->parentItem() : nullptr;
    QQuickItem* working =
        itemWhere([](QQuickItem* item) { return isOfType(item, "IslandThinkingDots"); });
    ASSERT_NE(message, nullptr);
    // The done message's offset below where it stands.
    const auto offset = [&]() -> std::optional<double> {
        QQmlListReference transforms(message, "transform");
        if (!message || transforms.count() != 1)
            return std::nullopt;
        return transforms.at(0)->property("y").toDouble();
    };
    const QVariant spring = springMotion(0.35);
    korvane::testing::expectItemValues({
        {"not done, the message is not shown", [&] { return message->isVisible(); }, false},
        {"the message stands with its check mark",
         [&] { return symbol("checkmark.circle.fill", message) != nullptr; }, true},
        {"nor the chip's check mark, at a hundredth of its size",
         [&] { return check->isVisible() ? -1 : check->scale(); }, 0.01},
        {"a first word marks the chip, its check mark growing on the page's spring",
         [&] { return seen(check, "scale", [&] { practice->setText("Hello"); }, spring); },
         spring},
        {"the mark stays as the text empties",
         [&] {
             practice->setText("");
             korvane::testing::letMotionsEnd(clock);
             return check->isVisible() ? check->scale() : -1;
         },
         1},
        {"the message faded out as the text emptied", [&] { return message->isVisible(); }, false},
        {"and went 4 down", [&] { return offset().value_or(-1); }, 4},
        {"a word again fades it in on the page's spring",
         [&] { return seen(message, "opacity", [&] { practice->setText("Hi"); }, spring); }, spring},
        {"coming up from 4 below on it",
         [&] {
             practice->setText("");
             korvane::testing::letMotionsEnd(clock);
             return korvane::testing::observedMotion(
                 clock, offset, [&] { practice->setText("Hi"); }, spring);
         },
         spring},
        {"fading out, the message takes no input",
         [&] { return fadesWithoutInput(message, [&] { practice->setText(""); }); }, true},
        {"listening fades in on the same spring",
         [&] {
             return seen(
                 listening, "opacity",
                 [&] { phase.set(DictationIndicator::Phase::recording(harness.mainQueue.now())); },
                 spring);
         },
         spring},
        {"working fades in over it",
         [&] {
             return seen(
                 working, "opacity", [&] { phase.set(DictationIndicator::Phase::processing()); },
                 spring);
         },
         spring},
        {"as listening fades out", [&] { return listening->isVisible(); }, false},
        {"fading out, working takes no input",
         [&] {
             return fadesWithoutInput(working,
                                      [&] { phase.set(DictationIndicator::Phase::idle()); });
         },
         true},
    });
}

// An exercise that waits for the AI model shows the model's block where the editor stands: the
// block's Download takes the keyboard as the exercise is chosen and again as the shortcut's
// popover closes, never the hidden editor, so what is typed (or dictated) meanwhile lands
// nowhere and the exercise's chip gets no check mark.
TEST_F(OnboardingMotionTest, AnExerciseShowingNoEditorTakesNoTyping) {
    showPage(OnboardingStep::practice, "OnboardingPracticePage.qml");
    OnboardingPracticeViewModel* practice = window->practice();
    ASSERT_NE(practice, nullptr);
    QQuickItem* editor =
        korvane::testing::namedItemShownOrNot(scene.root.get(), QStringLiteral("Practice Editor"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasActiveFocus(); },
                                korvane::testing::kEventDeadlineMs))
        << "the dictation exercise's editor takes the keyboard";

    practice->choose(QStringLiteral("translate"));
    ASSERT_FALSE(practice->available()) << "the sims have no AI model";
    QCoreApplication::processEvents();
    QQuickItem* chip = korvane::testing::namedItem(scene.root.get(), QStringLiteral("Translate Dictation"));
    ASSERT_NE(chip, nullptr);
    const auto keyboardOnDownload = [&] {
        QQuickItem* focused = scene.window.activeFocusItem();
        return focused != nullptr && focused->isVisible() &&
               focused->property("text").toString() == practice->aiActionTitle();
    };
    const auto typed = [&](const char* keys) {
        for (const char* key = keys; *key; ++key)
            QTest::keyClick(&scene.window, *key);
        QCoreApplication::processEvents();
        return practice->text();
    };
    // "Change Shortcut…"'s popover (the sims have no shortcut rows, so the link itself is not
    // shown).
    QObject* popover = nullptr;
    for (QObject* object : scene.root->findChildren<QObject*>())
        if (isOfType(object, "SettingsPopover"))
            popover = object;
    ASSERT_NE(popover, nullptr);
    korvane::testing::expectItemValues({
        {"the editor is not shown", [&] { return editor->isVisible(); }, false},
        {"the block's Download takes the keyboard", keyboardOnDownload, true},
        {"typing lands nowhere", [&] { return typed("hello"); }, QString()},
        {"so the exercise is not done", [&] { return practice->done(); }, false},
        {"and its chip is not marked", [&] { return symbol("checkmark", chip)->isEnabled(); },
         false},
        {"the shortcut's popover hands the keyboard back to Download as it closes",
         [&] {
             QMetaObject::invokeMethod(popover, "open");
             QCoreApplication::processEvents();
             QMetaObject::invokeMethod(popover, "close");
             return QTest::qWaitFor(keyboardOnDownload, korvane::testing::kEventDeadlineMs);
         },
         true},
        {"where typing still lands nowhere", [&] { return typed("again"); }, QString()},
    });
}

}  // namespace
}  // namespace korvane::app
