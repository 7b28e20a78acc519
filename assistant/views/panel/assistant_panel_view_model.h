#pragma once

// AssistantPanelViewModel: the assistant panel's frame as QML draws it. It owns the panel's view
// state for as long as the view lives, the reactions to the values the panel shows, the sessions
// sidebar and, while a label edit is under way in the full layout, the label picker. QML reports
// the measured widths (the panel body's and the columns row's) and gets back the layout switches
// and the column widths; the dividers' drags and double clicks come in as calls.
//
// The panes that fill the frame's slots (header, transcript pane, answers pane) take this object
// as their `panel` and reach the inputs and the shared state through inputs() and state().
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "assistant/views/panel/assistant_panel_reactions.h"
#include "assistant/views/panel/header/assistant_panel_header_model.h"
#include "assistant/views/panel/state/assistant_panel_view_state.h"
#include "core/observable.h"

namespace korvane {

class AssistantLabelPickerModel;
class AssistantSessionSidebarModel;
class AssistantSessionStore;

class AssistantPanelViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the assistant panel's window")
    Q_MOC_INCLUDE("assistant/views/labels/assistant_label_picker_model.h")
    Q_MOC_INCLUDE("assistant/views/sidebar/assistant_session_sidebar_model.h")
    // Apart from the widths' signal: the frame loads its layout from it, and the layout it loads
    // reports its width, which would tell the loading binding to load again while it loads.
    Q_PROPERTY(bool compact READ compact NOTIFY compactChanged)
    Q_PROPERTY(bool sidebarVisible READ sidebarVisible NOTIFY layoutChanged)
    Q_PROPERTY(bool transcriptCollapsed READ transcriptCollapsed NOTIFY layoutChanged)
    Q_PROPERTY(double panelWidth READ panelWidth NOTIFY panelWidthChanged)
    Q_PROPERTY(
        double measuredWidth READ measuredWidth WRITE setMeasuredWidth NOTIFY panelWidthChanged)
    Q_PROPERTY(double columnsWidth READ columnsWidth WRITE setColumnsWidth NOTIFY layoutChanged)
    Q_PROPERTY(double sidebarWidth READ sidebarWidth NOTIFY layoutChanged)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY layoutChanged)
    Q_PROPERTY(double transcriptWidth READ transcriptWidth NOTIFY layoutChanged)
    Q_PROPERTY(korvane::AssistantSessionSidebarModel* sidebar READ sidebar CONSTANT)
    // The header, the compact header row and the open card's layer.
    Q_PROPERTY(korvane::AssistantPanelHeaderModel* header READ header CONSTANT)
    Q_PROPERTY(
        korvane::AssistantLabelPickerModel* labelPicker READ labelPicker NOTIFY labelPickerChanged)
    Q_PROPERTY(bool sidebarAcceptsShortcuts READ sidebarAcceptsShortcuts NOTIFY
                   sidebarAcceptsShortcutsChanged)

public:
    // `inputs` and `store` outlive the model. `loadLanguages` lists the speech languages of a
    // language code (see AssistantPanelReactions); `header` is what the header needs beyond the
    // inputs (the clipboard, the main queue, the layout reset).
    AssistantPanelViewModel(AssistantPanelInputs inputs, AssistantSessionStore& store,
                            AssistantPanelReactions::LoadLanguages loadLanguages,
                            AssistantPanelHeaderEnvironment header = {}, QObject* parent = nullptr);
    ~AssistantPanelViewModel() override;

    AssistantPanelInputs& inputs() { return inputs_; }
    AssistantPanelViewState& state() { return state_; }

    bool compact() const;
    bool sidebarVisible() const;
    bool transcriptCollapsed() const;
    double panelWidth() const { return state_.panelWidth.get(); }
    double measuredWidth() const { return measuredWidth_; }
    void setMeasuredWidth(double width);
    double columnsWidth() const { return columnsWidth_; }
    void setColumnsWidth(double width);
    double sidebarWidth() const;
    double contentWidth() const;
    double transcriptWidth() const;
    AssistantSessionSidebarModel* sidebar() const { return sidebar_; }
    AssistantPanelHeaderModel* header() const { return header_; }
    AssistantLabelPickerModel* labelPicker() const;
    bool sidebarAcceptsShortcuts() const;

    // The dividers: a drag by `by` points (positive to the right), a double click.
    Q_INVOKABLE void dragSidebar(double by);
    Q_INVOKABLE void dragTranscript(double by);
    Q_INVOKABLE void hideSidebar();
    Q_INVOKABLE void collapseTranscript();
    // A tap beside the label picker, or the picker's own close.
    Q_INVOKABLE void closeLabelPicker();

signals:
    void compactChanged();
    void layoutChanged();
    void panelWidthChanged();
    void labelPickerChanged();
    void sidebarAcceptsShortcutsChanged();

private:
    void showLabelPicker();

    AssistantPanelInputs inputs_;
    AssistantSessionStore& store_;
    AssistantPanelViewState state_;
    AssistantPanelReactions reactions_;
    double measuredWidth_ = 0;
    double columnsWidth_ = 0;
    AssistantSessionSidebarModel* sidebar_;
    AssistantPanelHeaderModel* header_;
    QPointer<AssistantLabelPickerModel> labelPicker_;
    std::optional<AssistantLabelTarget> pickerTarget_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
