#include "app/welcome/welcome_view_model.h"

#include <gtest/gtest.h>

#include "settings/app_settings.h"
#include "settings/shortcuts/default_shortcuts.h"
#include "settings/shortcuts/shortcut.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

// The first start says how to dictate with the shortcut the settings hold, in Linux key names.
TEST(WelcomeViewModelTest, SaysHowToDictateWithTheStoredShortcut) {
    struct Case {
        Shortcut shortcut;
        const char* starts;
    };
    const Case cases[] = {
        {DefaultShortcuts::recording(), "To dictate, hold Right Ctrl and speak."},
        {DefaultShortcuts::askBar(), "To dictate, press Right Shift twice and speak."},
        {DefaultShortcuts::island(), "To dictate, press Ctrl+Alt+I and speak."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(welcomeDictationText(c.shortcut).rfind(c.starts, 0), 0u)
            << welcomeDictationText(c.shortcut);
}

// "Got It" closes the window and keeps it from opening at the next start; the texts say where the
// program is.
TEST(WelcomeViewModelTest, GotItClosesTheWindowForGood) {
    ui::testing::testApplication();
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    ASSERT_TRUE(settings.showOnboardingAtStartup.get()) << "a new user's first start";
    int dismissed = 0;
    WelcomeViewModel welcome(settings, [&] { ++dismissed; });
    EXPECT_EQ(welcome.title(), "Welcome to Korvane");
    EXPECT_TRUE(welcome.trayText().contains("system tray"));
    EXPECT_TRUE(welcome.islandText().contains("top of the screen"));
    EXPECT_TRUE(welcome.dictationText().contains("Right Ctrl")) << welcome.dictationText().toStdString();

    welcome.done();
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(settings.showOnboardingAtStartup.get());
    EXPECT_EQ(harness.stored("showOnboardingAtStartup"), platform::PlistValue(false));
}

}  // namespace
}  // namespace korvane::app
