#include "app/settings_window/assistant/assistant_template_edit_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include "app/settings_window/assistant/assistant_settings_view_model.h"
#include "app/view_registry/view_loader.h"
#include "assistant/views/templates/assistant_template_editor_model.h"
#include "dictation/capture/audio_recorder.h"
#include "platform/sim/audio/audio_system_sim.h"
#include "settings/app_settings_assistant.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane::app {
namespace {

// The sheet as the program opens it: from the Assistant pane's template rows and its add button.
struct AssistantTemplateEditWindowTest : ::testing::Test {
    AssistantTemplateEditWindowTest() { configureQmlEngine(engine); }

    // The application comes before the engine, which needs one.
    QApplication& application = ui::testing::testApplication();
    QQmlEngine engine;
    korvane::testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    AssistantTemplateEditWindow sheet{engine, settings};
    platform::AudioSystemSim audio;
    AudioRecorder recorder{audio, harness.mainQueue};
    AssistantSettingsViewModel pane{AssistantSettingsEnvironment{
        .settings = settings,
        .recorder = recorder,
        .devices = audio.devices(),
        .loadLanguages = {},
        .onDeviceModelInstalled = [](const PolishModel&) { return true; },
        .openEngineModels = {},
        .openHistory = {},
        .editTemplate = [this](const AssistantTemplate& assistantTemplate,
                               bool isNew) { sheet.show(assistantTemplate, isNew); },
    }};
};

TEST_F(AssistantTemplateEditWindowTest, ANewTemplateIsStoredOnlyOnceItHasAName) {
    pane.addTemplate();
    ASSERT_NE(sheet.window(), nullptr);
    EXPECT_EQ(sheet.window()->status(), QQuickView::Ready);
    EXPECT_EQ(sheet.window()->size(), QSize(480, 560));
    AssistantTemplateEditorModel& draft = *sheet.viewModel();
    EXPECT_EQ(draft.heading(), "New Template");
    EXPECT_EQ(sheet.window()->title(), draft.heading());
    const Uuid id = draft.draft().id;

    draft.setName(QStringLiteral(" \n "));
    EXPECT_FALSE(draft.canSave());
    draft.save();
    QCoreApplication::processEvents();
    EXPECT_NE(sheet.window(), nullptr) << "a blank name keeps the sheet open";
    EXPECT_TRUE(settings.assistantTemplates.get().empty());

    draft.setName(QStringLiteral("  Java interviews "));
    draft.setRole(QStringLiteral(" Senior developer "));
    draft.setScenarioIndex(1);
    ASSERT_TRUE(draft.canSave());
    ASSERT_TRUE(QMetaObject::invokeMethod(
        sheet.window()->rootObject()->property("viewModel").value<QObject*>(), "save"));
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.window(), nullptr);
    ASSERT_EQ(settings.assistantTemplates.get().size(), 1u);
    const AssistantTemplate stored = settings.assistantTemplates.get()[0];
    EXPECT_EQ(stored.id, id);
    EXPECT_EQ(stored.name, "Java interviews");
    EXPECT_EQ(stored.role, " Senior developer ");
    EXPECT_EQ(stored.scenario, AssistantScenario::interview);
}

TEST_F(AssistantTemplateEditWindowTest, AStoredTemplateIsEditedInPlaceAndCancelDropsTheEdits) {
    AssistantTemplate first;
    first.id = Uuid::random();
    first.name = "Standups";
    AssistantTemplate second = first;
    second.id = Uuid::random();
    second.name = "Sales";
    saveTemplate(settings, first);
    saveTemplate(settings, second);

    pane.editTemplate(0);
    ASSERT_NE(sheet.viewModel(), nullptr);
    EXPECT_EQ(sheet.viewModel()->heading(), "Edit Template");
    EXPECT_EQ(sheet.window()->title(), "Edit Template");
    EXPECT_EQ(sheet.viewModel()->name(), "Standups");
    sheet.viewModel()->setDefaultLabel(QStringLiteral("Daily standup"));
    // Cancel, as the sheet's button and Escape call it, closes the sheet and stores nothing.
    ASSERT_TRUE(QMetaObject::invokeMethod(
        sheet.window()->rootObject()->property("viewModel").value<QObject*>(), "cancel"));
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.window(), nullptr);
    EXPECT_EQ(settings.assistantTemplates.get()[0], first);

    // The label keeps what a label keeps.
    pane.editTemplate(0);
    sheet.viewModel()->setDefaultLabel(
        QStringLiteral("Daily standup of the payments platform teams"));
    sheet.viewModel()->save();
    QCoreApplication::processEvents();
    const std::vector<AssistantTemplate> stored = settings.assistantTemplates.get();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].id, first.id) << "replaced where it stood";
    EXPECT_EQ(stored[0].defaultLabel, "Daily standup of the payments pl");
    EXPECT_EQ(stored[1], second);
}

TEST_F(AssistantTemplateEditWindowTest, ATemplateTheSettingsCannotHoldKeepsTheSheetOpenAndSaysWhy) {
    pane.addTemplate();
    ASSERT_NE(sheet.viewModel(), nullptr);
    harness.store.standard().setSizeLimit(64'000);
    AssistantTemplateEditorModel& draft = *sheet.viewModel();
    draft.setName(QStringLiteral("Interviews"));
    const QString paste(100'000, QLatin1Char('p'));
    draft.setContext(paste);
    EXPECT_EQ(draft.saveError(), QString());

    draft.save();
    QCoreApplication::processEvents();
    ASSERT_NE(sheet.window(), nullptr) << "the sheet stays open";
    EXPECT_TRUE(draft.saveError().contains(QStringLiteral("too large")));
    EXPECT_EQ(sheet.window()
                  ->rootObject()
                  ->property("viewModel")
                  .value<QObject*>()
                  ->property("saveError")
                  .toString(),
              draft.saveError());
    EXPECT_EQ(draft.context(), paste) << "the draft is kept to be shortened";
    EXPECT_TRUE(settings.assistantTemplates.get().empty());
    EXPECT_TRUE(harness.writes().empty());

    // A shorter context is saved by the next press, which closes the sheet.
    draft.setContext(QStringLiteral("The billing team"));
    EXPECT_EQ(draft.saveError(), QString());
    draft.save();
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.window(), nullptr);
    ASSERT_EQ(settings.assistantTemplates.get().size(), 1u);
    EXPECT_EQ(settings.assistantTemplates.get()[0].context, "The billing team");
}

}  // namespace
}  // namespace korvane::app
