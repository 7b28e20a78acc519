#include <gtest/gtest.h>

#include <QSignalSpy>

// Qt's `forever` keyword macro would rewrite the retention settings' `forever` case.
#undef forever

#include "assistant/assistant_session_store.h"
#include "assistant/testing/session_store_fixture.h"
#include "assistant/views/session_retention_section_model.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using R = AssistantSessionRetention;

struct HistorySettingsTest : testing::SessionStoreFixture {
    HistorySettingsTest() { ui::testing::testApplication(); }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
};

TEST_F(HistorySettingsTest, ThePickerShowsTheStoredValueWhileItsQuestionIsUp) {
    settings.assistantSessionRetention.set(R::forever);
    AssistantSessionRecord old = record("2025-01-01T09:00:00Z");
    writeArchive({old});
    auto store = open(&settings);
    store->startRetention();
    SessionRetentionSectionModel section(settings, *store, {}, mainQueue);
    QSignalSpy changed(&section, &SessionRetentionSectionModel::changed);

    EXPECT_EQ(section.choices(), (QStringList{"30 Days", "90 Days", "1 Year", "Forever"}));
    EXPECT_EQ(section.currentIndex(), 3);
    section.choose(1);
    EXPECT_TRUE(section.asking());
    EXPECT_EQ(section.currentIndex(), 3);
    EXPECT_EQ(changed.count(), 1);
    section.dismiss();
    EXPECT_FALSE(section.asking());
    EXPECT_EQ(store->sessions.get().size(), 1u);

    section.choose(1);
    section.applyPending();
    EXPECT_EQ(section.currentIndex(), 1);
    EXPECT_TRUE(store->sessions.get().empty());

    section.choose(9);  // no such choice
    EXPECT_EQ(section.currentIndex(), 1);
    section.setHistoryEnabled(false);
    EXPECT_FALSE(settings.assistantSessionHistoryEnabled.get());
}

}  // namespace
}  // namespace korvane
