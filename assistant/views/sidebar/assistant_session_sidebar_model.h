#pragma once

// AssistantSessionSidebarModel: the sessions sidebar as QML draws it, over AssistantSessionSidebar
// (the state and rules) and its host's label filter and multi-selection: the header (the Select or
// Done button, "New Session", the search field, the label filter row), the list of day headings
// and session rows (AssistantSessionSidebarRows), the empty and no-match texts, the bottom bar
// (select bar, delete confirmation or undo bar) and the notice while session saving is off.
// Clicks arrive with the keys held (Shift, and Ctrl for the other platform's Command); Escape
// and Ctrl+Delete reach it while select mode is on and the host lets shortcuts through.
//
// A host builds it with the coordinator whose mode it lists, the settings, the store, an
// AssistantSessionSidebarHost and the clock its day headings count from ("Today",
// "Yesterday"; none: the computer's clock); everything given outlives the model. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "assistant/sidebar/assistant_session_sidebar.h"
#include "core/observable.h"

namespace korvane {

class AppSettings;
class AssistantLabelFilterRowModel;
class AssistantSessionSidebarRows;

class AssistantSessionSidebarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the sidebar's host")
    Q_MOC_INCLUDE("assistant/views/labels/assistant_label_filter_row_model.h")
    Q_MOC_INCLUDE("assistant/views/sidebar/assistant_session_sidebar_rows.h")
    Q_PROPERTY(korvane::AssistantLabelFilterRowModel* filterRow READ filterRow CONSTANT)
    Q_PROPERTY(korvane::AssistantSessionSidebarRows* rows READ rows CONSTANT)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(QString renameText READ renameText WRITE setRenameText NOTIFY changed)
    Q_PROPERTY(bool showsSelectRow READ showsSelectRow NOTIFY changed)
    Q_PROPERTY(bool selecting READ selecting NOTIFY changed)
    Q_PROPERTY(bool canStartNewSession READ canStartNewSession NOTIFY changed)
    Q_PROPERTY(bool showsSearch READ showsSearch NOTIFY changed)
    Q_PROPERTY(bool showsFilterRow READ showsFilterRow NOTIFY changed)
    // 0: the empty text, 1: the list, 2: the no-match text.
    Q_PROPERTY(int listState READ listState NOTIFY changed)
    Q_PROPERTY(QString listText READ listText NOTIFY changed)
    // 0: no bottom bar, 1: the select bar, 2: the delete confirmation, 3: the undo bar.
    Q_PROPERTY(int bottomBar READ bottomBar NOTIFY changed)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY changed)
    Q_PROPERTY(bool hasTicks READ hasTicks NOTIFY changed)
    Q_PROPERTY(bool canDeleteSelected READ canDeleteSelected NOTIFY changed)
    Q_PROPERTY(bool keepsRecording READ keepsRecording NOTIFY changed)
    Q_PROPERTY(QString deletedText READ deletedText NOTIFY changed)
    Q_PROPERTY(bool savingOff READ savingOff NOTIFY changed)
    Q_PROPERTY(QString savingOffText READ savingOffText CONSTANT)
    Q_PROPERTY(bool shortcutsLive READ shortcutsLive NOTIFY changed)
    Q_PROPERTY(bool showsContextMenu READ showsContextMenu CONSTANT)

public:
    AssistantSessionSidebarModel(AssistantCoordinator& coordinator, AppSettings& settings,
                                 AssistantSessionStore& store, AssistantSessionSidebarHost host,
                                 std::function<WallTime()> now = {}, QObject* parent = nullptr);
    ~AssistantSessionSidebarModel() override;

    AssistantSessionSidebar& sidebar() { return *sidebar_; }
    AssistantLabelFilterRowModel* filterRow() const { return filterRow_; }
    AssistantSessionSidebarRows* rows() const { return rows_; }
    double width() const { return width_; }
    void setWidth(double width);
    QString query() const;
    void setQuery(const QString& query);
    QString renameText() const;
    void setRenameText(const QString& text);
    bool showsSelectRow() const;
    bool selecting() const;
    bool canStartNewSession() const;
    bool showsSearch() const;
    bool showsFilterRow() const;
    int listState() const;
    QString listText() const;
    int bottomBar() const;
    QString selectedText() const;
    bool hasTicks() const;
    bool canDeleteSelected() const;
    bool keepsRecording() const;
    QString deletedText() const;
    bool savingOff() const;
    QString savingOffText() const;
    bool shortcutsLive() const;
    bool showsContextMenu() const;

    // Rows, by the session id text of the row.
    Q_INVOKABLE void click(const QString& id, bool shift, bool command);
    Q_INVOKABLE void longPress(const QString& id);
    Q_INVOKABLE void setHovered(const QString& id, bool hovered);
    Q_INVOKABLE void clearHover();
    Q_INVOKABLE void startRename(const QString& id);
    Q_INVOKABLE void commitRename(const QString& id);
    Q_INVOKABLE void cancelRename();
    Q_INVOKABLE void editLabels(const QString& id);
    // The row's filing suggestion, whichever kind it shows.
    Q_INVOKABLE void acceptFilingSuggestion(const QString& id);
    Q_INVOKABLE void dismissFilingSuggestion(const QString& id);
    Q_INVOKABLE void clearMeeting(const QString& id);
    Q_INVOKABLE void deleteSession(const QString& id);
    // The header and the bottom bars.
    Q_INVOKABLE void startNewSession();
    Q_INVOKABLE void clearQuery();
    Q_INVOKABLE void beginSelecting();
    Q_INVOKABLE void endSelecting();
    Q_INVOKABLE void tickAllVisible();
    Q_INVOKABLE void clearTicks();
    Q_INVOKABLE void editLabelsForSelection();
    Q_INVOKABLE void askToDeleteSelected();
    Q_INVOKABLE void cancelDeleteSelected();
    Q_INVOKABLE void deleteSelected();
    Q_INVOKABLE void undoDeletion();
    // The shortcuts of select mode.
    Q_INVOKABLE void escapePressed();
    Q_INVOKABLE void commandDeletePressed();

signals:
    void changed();
    void widthChanged();

private:
    void refresh();

    AppSettings& settings_;
    AssistantSessionStore& store_;
    AssistantCoordinator& coordinator_;
    std::unique_ptr<AssistantSessionSidebar> sidebar_;
    AssistantLabelFilterRowModel* filterRow_;
    AssistantSessionSidebarRows* rows_;
    double width_ = 0;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
