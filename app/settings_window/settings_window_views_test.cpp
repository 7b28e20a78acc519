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
// of its first result as the program does. No picture shows the notice of a pane the window lacks,
// which the program, given every pane, never shows.
TEST(SettingsWindowViews, EachPictureShowsThePageOfWhatItSearchedOrOpened) {
    ui::testing::testApplication();
    struct Case {
        const char* view;
        const char* title;
        const char* source;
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
    }
    for (const ViewEntry& entry : registry.entries()) {
        SCOPED_TRACE(entry.name);
        const std::unique_ptr<QObject> made = entry.makeViewModel(sim.ports());
        auto* window = qobject_cast<SettingsWindowViewModel*>(made.get());
        ASSERT_NE(window, nullptr);
        EXPECT_NE(window->page(), nullptr);
        EXPECT_EQ(window->missingNotice().toStdString(), "");
    }
}

}  // namespace
}  // namespace korvane::app
