#pragma once

// AssistantSessionSidebarModel: the sessions sidebar of the assistant panel as QML draws it: the
// label filter row over the saved sessions of the panel's mode that pass the label filter, one
// row per session with its title and series, the rows of the multi-selection marked. A Ctrl-click
// selects or deselects a session, a Shift-click selects a range, a plain click opens the session;
// "Label this session" and the selection bar's labels action ask the panel to open the label
// picker through `onEditLabels` and `onEditLabelsForSelection`. The filter and the selection are
// the panel's own (bound both ways through the view state); Escape ends the selection only while
// the panel lets the sidebar take shortcuts. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

#include "assistant/assistant_session_record.h"
#include "core/observable.h"
#include "core/uuid.h"

namespace korvane {

class AppSettings;
class AssistantCoordinator;
class AssistantLabelFilterRowModel;
class AssistantSessionStore;
struct AssistantPanelViewState;

class AssistantSessionSidebarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the assistant panel")
    Q_MOC_INCLUDE("assistant/views/assistant_label_filter_row_model.h")
    Q_PROPERTY(AssistantLabelFilterRowModel* filterRow READ filterRow CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool selecting READ selecting NOTIFY rowsChanged)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY rowsChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY rowsChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)

public:
    struct Callbacks {
        std::function<void(Uuid)> onEditLabels;
        std::function<void(std::vector<Uuid>)> onEditLabelsForSelection;
        // Whether the sidebar takes its keyboard shortcuts now.
        std::function<bool()> acceptsShortcuts;
    };

    // Everything given outlives the model.
    AssistantSessionSidebarModel(AssistantCoordinator& coordinator, AppSettings& settings,
                                 AssistantSessionStore& store, AssistantPanelViewState& state,
                                 Callbacks callbacks, QObject* parent = nullptr);
    ~AssistantSessionSidebarModel() override;

    AssistantLabelFilterRowModel* filterRow() const { return filterRow_; }
    QVariantList rows() const { return rows_; }
    bool selecting() const;
    QString selectionText() const;
    QString emptyText() const;
    double width() const { return width_; }
    void setWidth(double width);
    // The sessions the list shows, in its order.
    const std::vector<AssistantSessionRecord>& shown() const { return shown_; }

    // A click on a row; `extend` with Shift held, `toggle` with Ctrl held.
    Q_INVOKABLE void click(const QString& id, bool toggle, bool extend);
    Q_INVOKABLE void editLabels(const QString& id);
    Q_INVOKABLE void editLabelsForSelection();
    // Escape: ends the selection while the sidebar takes shortcuts.
    Q_INVOKABLE void cancelSelection();

signals:
    void rowsChanged();
    void widthChanged();

private:
    void reload();
    void redrawRows();

    AssistantCoordinator& coordinator_;
    AssistantSessionStore& store_;
    AssistantPanelViewState& state_;
    Callbacks callbacks_;
    AssistantLabelFilterRowModel* filterRow_;
    double width_ = 0;
    std::vector<AssistantSessionRecord> shown_;
    QVariantList rows_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
