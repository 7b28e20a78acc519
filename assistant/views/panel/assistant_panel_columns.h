#pragma once

// The widths of the assistant panel's columns in its full layout: the sessions sidebar, the
// content column and, inside it, the transcript pane and the answers pane, from the width of the
// columns' row and the widths the user asked for. A stored width outside its range is clamped
// where it is used and stays stored until a divider drag or a layout reset writes it. The divider
// drags write those wishes, or hide the column when it is dragged too narrow. Main thread.

namespace korvane {

class AppSettings;

// The strip between two columns, which carries the divider's handle.
inline constexpr double kAssistantPanelDividerWidth = 8;

struct AssistantPanelColumns {
    // 0 while the sidebar is hidden.
    double sidebar = 0;
    // The row without the sidebar and its divider.
    double content = 0;
    // 0 while the transcript pane is collapsed.
    double transcript = 0;
    // What the content column leaves after the transcript pane and its divider.
    double answers = 0;
};

// The sidebar's width in a row `totalWidth` wide: the stored width within 180 and the room the
// content column leaves, never wider than 400.
double assistantSidebarWidth(const AppSettings& settings, double totalWidth);
// The transcript pane's width in a content column `contentWidth` wide: the stored width within
// 220 and the room the answers pane leaves, never wider than 560.
double assistantTranscriptWidth(const AppSettings& settings, double contentWidth);
AssistantPanelColumns assistantPanelColumns(const AppSettings& settings, double totalWidth);

// The sidebar divider moved by `by` points (positive to the right) in a row `totalWidth` wide.
void dragAssistantSidebar(AppSettings& settings, double by, double totalWidth);
// The transcript divider moved by `by` points in a content column `contentWidth` wide.
void dragAssistantTranscript(AppSettings& settings, double by, double contentWidth);

// The panel body's width in whole points, halves away from zero.
double roundedAssistantPanelWidth(double width);

}  // namespace korvane
