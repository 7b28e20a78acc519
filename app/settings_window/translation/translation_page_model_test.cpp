#include "app/settings_window/translation/translation_page_model.h"

#include <gtest/gtest.h>

#include "core/notification_center.h"
#include "dictation/polish/testing/engine_fixture.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "settings/settings_router.h"
#include "settings/shortcuts/default_shortcuts.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

// The Translation page's shortcut row is the Shortcut pane's, with its well: switching it off
// keeps the user's shortcut, switching it on brings it back, and the editor's caption follows its
// mode. The page drew the caps as grey labels, with no way to change the shortcut there.
TEST(TranslationPageModelTest, ItsShortcutRowKeepsTheUsersShortcutAndOffersItsWell) {
    ui::testing::testApplication();
    testing::EngineFixture fixture;
    AppSettings& settings = fixture.settings;
    SettingsRouter router;
    platform::EventMonitorsSim monitors;
    NotificationCenter notifications;
    TranslationPageModel page(settings, fixture.factory, router, {monitors, notifications});
    ShortcutRowModel* row = page.translateDictationRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->label(), QStringLiteral("Translate Dictation"));
    EXPECT_EQ(row->info(), QString()) << "the page has no information button";

    Shortcut own = DefaultShortcuts::translate();
    own.mode = ShortcutMode::hold;
    settings.translateShortcut.set(own);
    EXPECT_TRUE(row->isOn());
    ShortcutWellModel& well = row->wellModel();
    EXPECT_EQ(well.caption(), QStringLiteral("Hold to record a translation; release to insert it."));
    const QStringList caps = well.caps();

    row->setIsOn(false);
    EXPECT_FALSE(settings.translateShortcut.get());
    row->setIsOn(true);
    EXPECT_EQ(settings.translateShortcut.get(), own) << "the user's own shortcut came back";
    EXPECT_EQ(well.caps(), caps);
    EXPECT_NE(page.settings(), nullptr);
}

}  // namespace
}  // namespace korvane
