// The first-run window's controls as a new user sees them, each step loaded as the program draws
// it over the sims: the switches and drop-downs it shows are the settings window's own, which
// show the same settings. The views' QML modules are those the test binary imports for every view
// test (app/previews/views_smoke_test.cpp).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "app/onboarding/onboarding_view_model.h"
#include "app/previews/all_views.h"
#include "app/root/sim_program_platform.h"
#include "app/view_registry/view_loader.h"
#include "ui/testing/shown_item.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

using korvane::testing::isOfType;
using korvane::testing::shownItems;

class OnboardingLookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }
    void SetUp() override { configureQmlEngine(engine); }

    std::unique_ptr<LoadedView> load(const char* name) {
        const ViewEntry* entry = registry.find(name);
        if (!entry) {
            ADD_FAILURE() << "no view is registered as " << name;
            return nullptr;
        }
        auto loaded = loadView(engine, *entry, sim.ports());
        if (!loaded) {
            ADD_FAILURE() << loaded.error().message;
            return nullptr;
        }
        return std::move(*loaded);
    }

    SimProgramPlatform sim;
    QQmlEngine engine;
    ViewRegistry registry = allViews();
};

// The last step's "Launch at Login" is the capsule the General pane shows for it, and the practice
// step's "Translate to" the settings' drop-down: both were the desktop style's square switch and
// box, beside the window's own rounded buttons.
TEST_F(OnboardingLookTest, ItsSwitchesAndDropDownsAreTheSettingsWindowsOwn) {
    auto ready = load("OnboardingView-ready");
    ASSERT_NE(ready, nullptr);
    const auto switches = shownItems(ready->window().contentItem(), "QQuickSwitch");
    ASSERT_EQ(switches.size(), 1u) << "the launch-at-login switch is not shown";
    EXPECT_TRUE(isOfType(switches.front(), "SettingsSwitch"));

    auto practice = load("OnboardingView-practice");
    ASSERT_NE(practice, nullptr);
    auto* onboarding = qobject_cast<OnboardingViewModel*>(practice->viewModel());
    ASSERT_NE(onboarding, nullptr);
    onboarding->practice()->choose(QStringLiteral("translate"));
    QCoreApplication::processEvents();
    const auto pickers = shownItems(practice->window().contentItem(), "QQuickComboBox");
    ASSERT_EQ(pickers.size(), 1u) << "the translation's language is not offered";
    EXPECT_TRUE(isOfType(pickers.front(), "SettingsPicker"));
}

}  // namespace
}  // namespace korvane::app
