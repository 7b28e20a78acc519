#include "app/settings_window/assistant/remote_model_edit_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/root/sim_program_platform.h"
#include "app/view_registry/view_loader.h"
#include "assistant/claude/claude_code_config.h"
#include "settings/app_settings_assistant.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

RemoteModel serverEngine(const char* id, const char* name) {
    RemoteModel engine;
    engine.id = *Uuid::parse(id);
    engine.name = name;
    engine.host = "http://localhost";
    engine.port = 11434;
    return engine;
}

// Runs the main queue, where the key worker reports, until `done`.
bool runUntil(SimProgramPlatform& platform, const std::function<bool()>& done) {
    for (int round = 0; round < 2000 && !done(); ++round) {
        platform.mainQueue.runPending();
        QCoreApplication::processEvents();
        std::this_thread::yield();
    }
    return done();
}

QVariant shownName(QQuickView& window) {
    return window.rootObject()->property("viewModel").value<QObject*>()->property("name");
}

// Calls a method of the view model the window's view is bound to, as its buttons do.
void clickInSheet(QQuickView& window, const char* method) {
    QObject* viewModel = window.rootObject()->property("viewModel").value<QObject*>();
    ASSERT_NE(viewModel, nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(viewModel, method));
}

TEST(RemoteModelEditWindowTest, OneSheetAtATimeAndSaveStoresTheEngineAndCloses) {
    ui::testing::testApplication();
    QQmlEngine engine;
    configureQmlEngine(engine);
    SimProgramPlatform platform;
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    const RemoteModel first = serverEngine("5B0E6C1A-2F3D-4A8B-9C7E-1D2F3A4B5C6D", "Work");
    const RemoteModel second = serverEngine("6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8", "Home");
    RemoteModelEditWindow sheet(engine, platform.ports(), settings);
    EXPECT_EQ(sheet.window(), nullptr);

    sheet.show(first);
    ASSERT_NE(sheet.window(), nullptr);
    EXPECT_EQ(sheet.window()->status(), QQuickView::Ready);
    EXPECT_TRUE(sheet.window()->isVisible());
    EXPECT_EQ(shownName(*sheet.window()), "Work");

    sheet.show(second);
    EXPECT_EQ(shownName(*sheet.window()), "Home") << "the sheet of the other engine is replaced";
    clickInSheet(*sheet.window(), "cancel");
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.window(), nullptr);
    EXPECT_TRUE(settings.remoteModels.get().empty()) << "a cancelled sheet stores nothing";

    sheet.show(first, true);
    clickInSheet(*sheet.window(), "save");
    // The key is stored on the window's worker first.
    EXPECT_TRUE(runUntil(platform, [&] { return sheet.window() == nullptr; }));
    EXPECT_EQ(remoteModel(settings, first.id), first);

    // A close still pending from a sheet that was replaced leaves the new sheet open.
    sheet.show(first);
    clickInSheet(*sheet.window(), "cancel");
    sheet.show(second);
    QCoreApplication::processEvents();
    ASSERT_NE(sheet.window(), nullptr);
    EXPECT_EQ(shownName(*sheet.window()), "Home");
}

// The window manager's close of the sheet (its title bar's close button, Alt+F4) is the sheet's
// Cancel: the sheet and its view model go, nothing is stored, and the keyboard goes back to the
// window the sheet was asked from, on the control that opened it.
TEST(RemoteModelEditWindowTest, TheWindowManagersCloseDropsTheSheetAndGivesTheKeyboardBack) {
    ui::testing::testApplication();
    QQmlEngine engine;
    configureQmlEngine(engine);
    SimProgramPlatform platform;
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    QQuickView asking;
    asking.setTitle(QStringLiteral("Settings"));
    asking.resize(400, 300);
    QQuickItem opener(asking.contentItem());
    opener.setActiveFocusOnTab(true);
    asking.show();
    asking.requestActivate();
    opener.forceActiveFocus();
    ASSERT_TRUE(runUntil(platform, [&] { return asking.isActive() && opener.hasActiveFocus(); }));
    RemoteModelEditWindow sheet(engine, platform.ports(), settings);

    sheet.show(serverEngine("5B0E6C1A-2F3D-4A8B-9C7E-1D2F3A4B5C6D", "Work"), true);
    ASSERT_NE(sheet.window(), nullptr);
    ASSERT_TRUE(runUntil(platform, [&] { return sheet.window()->isActive(); }));
    const QPointer<QObject> viewModel =
        sheet.window()->rootObject()->property("viewModel").value<QObject*>();
    ASSERT_NE(viewModel, nullptr);
    // What the window manager's close comes to: a close event the sheet's window is sent.
    sheet.window()->close();
    EXPECT_TRUE(runUntil(platform, [&] { return sheet.window() == nullptr; }));
    EXPECT_EQ(viewModel, nullptr) << "the hidden sheet's view model goes with it";
    EXPECT_TRUE(runUntil(platform, [&] { return asking.isActive(); }))
        << "the Settings window has the keyboard again";
    EXPECT_TRUE(opener.hasActiveFocus()) << "on the control that opened the sheet";
    EXPECT_TRUE(settings.remoteModels.get().empty()) << "a closed sheet stores nothing";

    // A sheet shown again after the close opens as before.
    sheet.show(serverEngine("5B0E6C1A-2F3D-4A8B-9C7E-1D2F3A4B5C6D", "Work"));
    ASSERT_NE(sheet.window(), nullptr);
    EXPECT_TRUE(sheet.window()->isVisible());
}

}  // namespace
}  // namespace korvane::app
