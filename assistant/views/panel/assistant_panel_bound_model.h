#pragma once

// AssistantPanelBoundModel: the base of the view models that a pane of the assistant panel makes
// in QML with the panel's view model as its `panel`. It reaches the panel's inputs and shared state
// through it and lets go of them when the panel goes; a subclass subscribes to what it shows in
// `bound()`. C++ may bind one directly to inputs and state instead. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <vector>

#include "core/observable.h"

namespace korvane {

class AssistantPanelViewModel;
struct AssistantPanelInputs;
struct AssistantPanelViewState;

class AssistantPanelBoundModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_MOC_INCLUDE("assistant/views/panel/assistant_panel_view_model.h")
    // The panel whose inputs and shared state the model shows.
    Q_PROPERTY(
        korvane::AssistantPanelViewModel* panel READ panel WRITE setPanel NOTIFY panelChanged)

public:
    ~AssistantPanelBoundModel() override;

    AssistantPanelViewModel* panel() const;
    void setPanel(AssistantPanelViewModel* panel);

signals:
    void panelChanged();

protected:
    explicit AssistantPanelBoundModel(QObject* parent);

    // Shows the panel of these inputs and state (null: none, so the model shows nothing and does
    // nothing): drops the earlier subscriptions, then calls `bound()`. `inputs` and `state`
    // outlive the binding.
    void bind(AssistantPanelInputs* inputs, AssistantPanelViewState* state);
    // Subscribes to what the model shows (when bound) and announces all of it.
    virtual void bound() = 0;

    AssistantPanelInputs* inputs_ = nullptr;
    AssistantPanelViewState* state_ = nullptr;
    std::vector<Subscription> watches_;

private:
    QPointer<AssistantPanelViewModel> panel_;
    QMetaObject::Connection panelGone_;
};

}  // namespace korvane
