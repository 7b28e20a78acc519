// Return and keypad Enter on a focused control of a registered view do what Space does there: the
// control's own press, never the window's default action behind it (the first-run window's
// Continue). Each view is loaded as the program draws it over the sims, once for each key; what
// the press did is read from the view model: the signals it sent and the properties it shows
// afterwards. The views' QML modules are those the test binary imports for every view test
// (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/registered_view_test.h"
#include "core/testing/event_deadline.h"
#include "ui/testing/stepped_animation_clock.h"

namespace korvane::app {
namespace {

// What a key did to a view model: the number of each signal it sent, and the value of each of
// its plain properties afterwards.
struct Effect {
    std::map<std::string, qsizetype> sent;
    std::map<std::string, std::string> shown;
    bool operator==(const Effect&) const = default;
};

class EffectRecorder {
public:
    explicit EffectRecorder(QObject& model) : model_(model) {
        const QMetaObject* meta = model.metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies_.emplace_back(method.name().toStdString(),
                                    std::make_unique<QSignalSpy>(&model, method));
        }
    }

    Effect effect() const {
        Effect effect;
        for (const auto& [name, spy] : spies_) {
            if (spy->count() > 0)
                effect.sent[name] += spy->count();
        }
        const QMetaObject* meta = model_.metaObject();
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QVariant value = meta->property(i).read(&model_);
            if (value.canConvert<QString>())
                effect.shown[meta->property(i).name()] = value.toString().toStdString();
        }
        return effect;
    }

private:
    QObject& model_;
    std::vector<std::pair<std::string, std::unique_ptr<QSignalSpy>>> spies_;
};

std::string describe(const Effect& effect) {
    std::string text = "sent:";
    for (const auto& [name, count] : effect.sent)
        text += " " + name + "x" + std::to_string(count);
    return text;
}

// The first object of the window's accessibility tree named `name`, as a screen reader finds it.
QObject* findNamed(QAccessibleInterface* node, const QString& name, int depth = 0) {
    if (!node || depth > 64)
        return nullptr;
    // A Qt Quick control takes its name from its text only where a screen reader listens; the
    // offscreen test window has none.
    QObject* object = node->object();
    if (object && (node->text(QAccessible::Name) == name || object->property("text") == name))
        return object;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QObject* found = findNamed(node->child(i), name, depth + 1))
            return found;
    }
    return nullptr;
}

struct FocusedControl {
    const char* view;
    const char* control;  // its accessible name
};

class ReturnKeyViewsTest : public RegisteredViewTest {
protected:
    // The view loaded afresh, the control with the keyboard, `key` typed; what it did.
    std::optional<Effect> typeOn(const FocusedControl& focused, Qt::Key key,
                                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The controls describe themselves to assistive tools once accessibility is on.
        QAccessible::setActive(true);
        auto view = load(focused.view);
        if (!view || !view->viewModel())
            return std::nullopt;
        view->window().requestActivate();
        EXPECT_TRUE(
            QTest::qWaitForWindowActive(&view->window(), korvane::testing::kEventDeadlineMs));
        settle();
        auto* control = qobject_cast<QQuickItem*>(
            findNamed(QAccessible::queryAccessibleInterface(&view->window()),
                      QString::fromUtf8(focused.control)));
        if (!control) {
            ADD_FAILURE() << focused.view << " shows no control named " << focused.control;
            return std::nullopt;
        }
        control->forceActiveFocus(Qt::TabFocusReason);
        EXPECT_TRUE(control->hasActiveFocus()) << focused.control << " takes no keyboard";
        const EffectRecorder recorder(*view->viewModel());
        QTest::keyClick(&view->window(), key, modifiers);
        settle();
        return recorder.effect();
    }

    // Runs what is due, and the animations a step on, as the view controls test does.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            sim.mainQueue.runPending();
            QCoreApplication::processEvents();
            clock.run();
        }
    }

    korvane::testing::SteppedAnimationClock clock;
};

TEST_F(ReturnKeyViewsTest, ReturnAndEnterOnAFocusedControlDoWhatSpaceDoes) {
    const FocusedControl controls[] = {
        // Back and the Optional section's toggle, where Return is the window's Continue.
        {"OnboardingView-practice", "Back"},
        {"OnboardingView-setup-optional", "Optional"},
        // A band button and the assistant panel's model chip, which Space alone pressed.
        {"IslandView-top-expanded", "Clipboard"},
        {"AssistantPanel", "Model for this mode"},
    };
    for (const FocusedControl& focused : controls) {
        SCOPED_TRACE(std::string(focused.view) + ": " + focused.control);
        const std::optional<Effect> space = typeOn(focused, Qt::Key_Space);
        ASSERT_TRUE(space);
        ASSERT_FALSE(space->sent.empty()) << "Space on the control did nothing";
        const std::optional<Effect> enter = typeOn(focused, Qt::Key_Return);
        ASSERT_TRUE(enter);
        EXPECT_EQ(*enter, *space) << "Return " << describe(*enter) << "; Space "
                                  << describe(*space);
        const std::optional<Effect> keypad = typeOn(focused, Qt::Key_Enter, Qt::KeypadModifier);
        ASSERT_TRUE(keypad);
        EXPECT_EQ(*keypad, *space)
            << "Enter " << describe(*keypad) << "; Space " << describe(*space);
    }
}

}  // namespace
}  // namespace korvane::app
