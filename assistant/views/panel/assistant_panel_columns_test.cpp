#include "assistant/views/panel/assistant_panel_columns.h"

#include <gtest/gtest.h>

#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

struct ColumnsCase {
    const char* name;
    double total;
    bool sidebarVisible;
    bool transcriptCollapsed;
    double storedSidebar;
    double storedTranscript;
    AssistantPanelColumns expected;
};

TEST(AssistantPanelColumns, SplitTheRowByTheStoredWidthsWithinTheirRooms) {
    const ColumnsCase cases[] = {
        {"narrow row: sidebar and transcript at their least", 700, true, false, 250, 280,
         {180, 512, 220, 284}},
        {"wide row: stored widths fit", 1400, true, false, 250, 280, {250, 1142, 280, 854}},
        {"wide row, transcript collapsed: answers take the column", 1400, true, true, 250, 280,
         {250, 1142, 0, 1142}},
        {"stored sidebar of 1000 is held to 400", 1400, true, true, 1000, 280,
         {400, 992, 0, 992}},
        {"stored widths below the least are raised", 1400, true, false, 10, 10,
         {180, 1212, 220, 984}},
        {"stored transcript of 900 is held to 560", 1400, false, false, 250, 900,
         {0, 1400, 560, 832}},
        {"no sidebar: the content is the row", 780, false, false, 250, 280, {0, 780, 280, 492}},
    };
    for (const ColumnsCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::SettingsHarness harness;
        AppSettings& settings = harness.load();
        settings.assistantSidebarVisible.set(c.sidebarVisible);
        settings.assistantTranscriptCollapsed.set(c.transcriptCollapsed);
        settings.assistantSidebarWidth.set(c.storedSidebar);
        settings.assistantTranscriptWidth.set(c.storedTranscript);
        const AssistantPanelColumns columns = assistantPanelColumns(settings, c.total);
        EXPECT_EQ(columns.sidebar, c.expected.sidebar);
        EXPECT_EQ(columns.content, c.expected.content);
        EXPECT_EQ(columns.transcript, c.expected.transcript);
        EXPECT_EQ(columns.answers, c.expected.answers);
        // Clamping happens where the width is used; the stored wish stays.
        EXPECT_EQ(settings.assistantSidebarWidth.get(), c.storedSidebar);
        EXPECT_EQ(settings.assistantTranscriptWidth.get(), c.storedTranscript);
    }
}

struct DragCase {
    double by;
    bool staysShown;
    double storedAfter;
};

TEST(AssistantPanelColumns, DraggingTheSidebarNarrowerThan140HidesItAndKeepsTheStoredWidth) {
    // In a 1400 row the sidebar is 250 wide and may grow to 400.
    const DragCase cases[] = {
        {-111, false, 250}, {-110, true, 180}, {-70, true, 180}, {-69, true, 181},
        {30, true, 280},    {500, true, 400},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.by);
        testing::SettingsHarness harness;
        AppSettings& settings = harness.load();
        settings.assistantSidebarVisible.set(true);
        settings.assistantSidebarWidth.set(250);
        dragAssistantSidebar(settings, c.by, 1400);
        EXPECT_EQ(settings.assistantSidebarVisible.get(), c.staysShown);
        EXPECT_EQ(settings.assistantSidebarWidth.get(), c.storedAfter);
    }
}

TEST(AssistantPanelColumns, DraggingTheTranscriptNarrowerThan180CollapsesItAndKeepsTheStoredWidth) {
    // In a 1142 content column the transcript is 280 wide and may grow to 560.
    const DragCase cases[] = {
        {-101, false, 280}, {-100, true, 220}, {-60, true, 220}, {-59, true, 221},
        {20, true, 300},    {400, true, 560},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.by);
        testing::SettingsHarness harness;
        AppSettings& settings = harness.load();
        settings.assistantTranscriptWidth.set(280);
        dragAssistantTranscript(settings, c.by, 1142);
        EXPECT_EQ(!settings.assistantTranscriptCollapsed.get(), c.staysShown);
        EXPECT_EQ(settings.assistantTranscriptWidth.get(), c.storedAfter);
    }
}

TEST(AssistantPanelColumns, ThePanelWidthRoundsHalvesAwayFromZero) {
    EXPECT_EQ(roundedAssistantPanelWidth(803.4), 803);
    EXPECT_EQ(roundedAssistantPanelWidth(803.5), 804);
    EXPECT_EQ(roundedAssistantPanelWidth(780), 780);
}

}  // namespace
}  // namespace korvane
