#include "app/settings_window/settings_window_views.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/root/sim_program_platform.h"
#include "app/settings_window/settings_window_view_model.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

// Each picture of the settings window shows the page its name promises: a search shows the page
// of its first result as the program does, not the notice of a page the preview lacks; only the
// picture made for that notice shows it.
TEST(SettingsWindowViews, EachPictureShowsThePageOfWhatItSearchedOrOpened) {
    ui::testing::testApplication();
    struct Case {
        const char* view;
        const char* title;
        const char* source;  // empty: the window's notice in place of a page
    };
    const Case cases[] = {
        {.view = "SettingsWindowView",
         .title = "Calendar",
         .source = "qrc:/qt/qml/Korvane/App/CalendarSettingsView.qml"},
        {.view = "SettingsWindowView-searchRecording",
         .title = "General",
         .source = "qrc:/qt/qml/Korvane/App/GeneralSettingsView.qml"},
        {.view = "SettingsWindowView-searchPageTerm",
         .title = "Cleanup",
         .source = "qrc:/qt/qml/Korvane/Dictation/CleanupSettingsView.qml"},
        {.view = "SettingsWindowView-noResults",
         .title = "Calendar",
         .source = "qrc:/qt/qml/Korvane/App/CalendarSettingsView.qml"},
        {.view = "SettingsWindowView-paneNotThereYet", .title = "Shortcut", .source = ""},
    };
    SimProgramPlatform sim;
    ViewRegistry registry;
    registerSettingsWindowViews(registry);
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.view);
        const ViewEntry* entry = registry.find(shown.view);
        ASSERT_NE(entry, nullptr);
        const std::unique_ptr<QObject> made = entry->makeViewModel(sim.ports());
        auto* window = qobject_cast<SettingsWindowViewModel*>(made.get());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->title().toStdString(), shown.title);
        EXPECT_EQ(window->pageSource().toStdString(), shown.source);
        if (*shown.source) {
            EXPECT_NE(window->page(), nullptr);
            EXPECT_EQ(window->missingNotice().toStdString(), "");
        } else {
            EXPECT_EQ(window->missingNotice().toStdString(),
                      "The Shortcut settings are not in this version of Korvane yet.");
        }
    }
}

}  // namespace
}  // namespace korvane::app
