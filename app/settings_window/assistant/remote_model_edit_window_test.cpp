#include "app/settings_window/assistant/remote_model_edit_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <nlohmann/json.hpp>

#include "app/root/sim_program_platform.h"
#include "app/view_registry/view_loader.h"
#include "assistant/claude/claude_code_config.h"
#include "settings/app_settings_assistant.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

RemoteModel claudeEngine(const char* id, const char* name) {
    RemoteModel engine;
    engine.id = *Uuid::parse(id);
    engine.name = name;
    engine.kind = RemoteModelKind::claudeCode;
    engine.claude = ClaudeCodeConfig{}.toJson();
    return engine;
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
    const RemoteModel first = claudeEngine("5B0E6C1A-2F3D-4A8B-9C7E-1D2F3A4B5C6D", "Work");
    const RemoteModel second = claudeEngine("6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8", "Home");
    RemoteModelEditWindow sheet(engine, platform.ports(), settings);
    EXPECT_EQ(sheet.window(), nullptr);

    sheet.show(first);
    ASSERT_NE(sheet.window(), nullptr);
    EXPECT_EQ(sheet.window()->status(), QQuickView::Ready);
    EXPECT_TRUE(sheet.window()->isVisible());
    EXPECT_EQ(
        sheet.window()->rootObject()->property("viewModel").value<QObject*>()->property("title"),
        "Work");

    sheet.show(second);
    EXPECT_EQ(
        sheet.window()->rootObject()->property("viewModel").value<QObject*>()->property("title"),
        "Home")
        << "the sheet of the other engine is replaced";
    clickInSheet(*sheet.window(), "cancel");
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.window(), nullptr);
    EXPECT_TRUE(settings.remoteModels.get().empty()) << "a cancelled sheet stores nothing";

    sheet.show(first);
    clickInSheet(*sheet.window(), "save");
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.window(), nullptr);
    EXPECT_EQ(remoteModel(settings, first.id), first);

    // A close still pending from a sheet that was replaced leaves the new sheet open.
    sheet.show(first);
    clickInSheet(*sheet.window(), "cancel");
    sheet.show(second);
    QCoreApplication::processEvents();
    ASSERT_NE(sheet.window(), nullptr);
    EXPECT_EQ(
        sheet.window()->rootObject()->property("viewModel").value<QObject*>()->property("title"),
        "Home");
}

}  // namespace
}  // namespace korvane::app
