#include "assistant/views/panel/assistant_panel_columns.h"

#include <algorithm>
#include <cmath>

#include "settings/app_settings.h"

namespace korvane {
namespace {

constexpr double kSidebarNarrowest = 180;
constexpr double kSidebarWidest = 400;
// Below this a dragged sidebar hides instead of shrinking.
constexpr double kSidebarHidesBelow = 140;
constexpr double kTranscriptNarrowest = 220;
constexpr double kTranscriptWidest = 560;
constexpr double kTranscriptCollapsesBelow = 180;
// The answers pane keeps at least this much beside the transcript.
constexpr double kAnswersNarrowest = 320;

// The widest the sidebar may be in a row `totalWidth` wide: the content column keeps the
// answers pane, and the transcript pane with its divider while it shows.
double sidebarRoom(const AppSettings& settings, double totalWidth) {
    const double reserve = settings.assistantTranscriptCollapsed.get()
                               ? kAnswersNarrowest
                               : kAnswersNarrowest + kTranscriptNarrowest +
                                     kAssistantPanelDividerWidth;
    return std::min(std::max(totalWidth - reserve - kAssistantPanelDividerWidth, kSidebarNarrowest),
                    kSidebarWidest);
}

double transcriptRoom(double contentWidth) {
    return std::min(
        std::max(contentWidth - kAnswersNarrowest - kAssistantPanelDividerWidth, kTranscriptNarrowest),
        kTranscriptWidest);
}

}  // namespace

double assistantSidebarWidth(const AppSettings& settings, double totalWidth) {
    return std::max(std::min(settings.assistantSidebarWidth.get(), sidebarRoom(settings, totalWidth)),
                    kSidebarNarrowest);
}

double assistantTranscriptWidth(const AppSettings& settings, double contentWidth) {
    return std::max(std::min(settings.assistantTranscriptWidth.get(), transcriptRoom(contentWidth)),
                    kTranscriptNarrowest);
}

AssistantPanelColumns assistantPanelColumns(const AppSettings& settings, double totalWidth) {
    AssistantPanelColumns columns;
    columns.content = totalWidth;
    if (settings.assistantSidebarVisible.get()) {
        columns.sidebar = assistantSidebarWidth(settings, totalWidth);
        columns.content = totalWidth - (columns.sidebar + kAssistantPanelDividerWidth);
    }
    columns.answers = columns.content;
    if (!settings.assistantTranscriptCollapsed.get()) {
        columns.transcript = assistantTranscriptWidth(settings, columns.content);
        columns.answers = columns.content - (columns.transcript + kAssistantPanelDividerWidth);
    }
    return columns;
}

void dragAssistantSidebar(AppSettings& settings, double by, double totalWidth) {
    const double proposed = assistantSidebarWidth(settings, totalWidth) + by;
    if (proposed >= kSidebarHidesBelow) {
        settings.assistantSidebarWidth.set(
            std::max(std::min(proposed, sidebarRoom(settings, totalWidth)), kSidebarNarrowest));
    } else {
        settings.assistantSidebarVisible.set(false);
    }
}

void dragAssistantTranscript(AppSettings& settings, double by, double contentWidth) {
    const double proposed = assistantTranscriptWidth(settings, contentWidth) + by;
    if (proposed >= kTranscriptCollapsesBelow) {
        settings.assistantTranscriptWidth.set(
            std::max(std::min(proposed, transcriptRoom(contentWidth)), kTranscriptNarrowest));
    } else {
        settings.assistantTranscriptCollapsed.set(true);
    }
}

double roundedAssistantPanelWidth(double width) {
    return std::round(width);
}

}  // namespace korvane
