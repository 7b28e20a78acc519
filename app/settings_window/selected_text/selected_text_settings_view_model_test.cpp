#include "app/settings_window/selected_text/selected_text_settings_view_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "core/notification_center.h"
#include "dictation/polish_models/polish_model.h"
#include "platform/sim/input/event_monitors_sim.h"
#include "settings/app_settings.h"
#include "settings/settings_router.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

class SelectedTextPageTest : public ::testing::Test {
protected:
    SelectedTextPageTest() { ui::testing::testApplication(); }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    SettingsRouter router;
    platform::EventMonitorsSim monitors;
    NotificationCenter notifications;
    SelectedTextSettingsViewModel page{settings, router, {monitors, notifications}};
};

TEST_F(SelectedTextPageTest, EnginesAreNamedByTheRemoteEngineElseTheOnDeviceModel) {
    const std::string onDevice = PolishModel::model(settings.polishModelID.get()).name;
    EXPECT_EQ(page.cleanupEngine().toStdString(), onDevice);
    EXPECT_EQ(page.translationEngine().toStdString(), onDevice);

    RemoteModel remote;
    remote.id = Uuid::random();
    remote.name = "Office Ollama";
    settings.remoteModels.set({remote});
    settings.cleanupEngineID.set("remote:" + remote.id.toString());
    EXPECT_EQ(page.cleanupEngine(), "Office Ollama");
    // A remote engine that is gone: the on-device model.
    settings.translationEngineID.set("remote:" + Uuid::random().toString());
    EXPECT_EQ(page.translationEngine().toStdString(), onDevice);
}

TEST_F(SelectedTextPageTest, TheTargetLanguageIsPickedFromTheFixedListAndNeverRewritten) {
    ASSERT_EQ(page.languages().size(), 29);
    EXPECT_EQ(page.languages()[3], "German — Deutsch");
    page.setLanguageIndex(3);
    EXPECT_EQ(settings.selectionTranslationTargetLanguage.get(), "de");
    settings.selectionTranslationTargetLanguage.set("tlh");
    EXPECT_EQ(page.languageIndex(), -1);
    EXPECT_EQ(settings.selectionTranslationTargetLanguage.get(), "tlh");
}

TEST_F(SelectedTextPageTest, TheEngineLinksOpenOnlyTheirPageOnceTheClickReturned) {
    router.open(SettingsPane::selectedText);
    page.openCleanup();
    EXPECT_EQ(router.pane.get(), SettingsPane::selectedText);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(router.pane.get(), SettingsPane::dictation);
    EXPECT_EQ(router.path.get(), std::vector<SettingsPage>{DictationSettingsPage::cleanup});
    page.openTranslation();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(router.path.get(), std::vector<SettingsPage>{DictationSettingsPage::translation});

    // The selection rows, in the pane's order.
    const QVariantList rows = page.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(qobject_cast<ShortcutRowModel*>(rows[0].value<QObject*>())->label(),
              "Correct Selection");
    EXPECT_EQ(qobject_cast<ShortcutRowModel*>(rows[2].value<QObject*>())->label(),
              "Translate Selection");
}

}  // namespace
}  // namespace korvane
