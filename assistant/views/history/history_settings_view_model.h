#pragma once

// HistorySettingsViewModel: the History pane of the settings window, one grouped form of three
// sections in this order: whether sessions are saved and how long they are kept, the saved-session
// list with its search, pages and export, and the label series. Each section has a model of its
// own; the pane only makes and holds them. It is made afresh each time the pane is shown, so every
// section starts with its view state cleared. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <functional>
#include <memory>
#include <set>

#include "assistant/history/saved_session_list.h"
#include "assistant/history/saved_session_row_texts.h"
#include "core/time/clock.h"
#include "core/uuid.h"

namespace korvane {

class AppSettings;
class AssistantSessionStore;
class LabelSeriesListModel;
class SavedSessionListModel;
class SessionRetentionSectionModel;

namespace platform {
class FileChooser;
}

// What the pane works on; everything outlives the pane.
struct HistorySettingsEnvironment {
    AppSettings& settings;
    AssistantSessionStore& store;
    // Where the export is saved.
    platform::FileChooser& fileChooser;
    // The sessions the assistant holds open or records, which retention never removes.
    std::function<std::set<Uuid>()> sessionIDsInUse;
    // What deleting from the list tells the assistant and spares.
    saved_session_list::DeletionHooks deletion;
    const Clock& clock;
    // Where dates and times are written; empty: the process's locale and zone.
    SessionTextPlace place;
};

class HistorySettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")
    Q_MOC_INCLUDE("assistant/views/history/session_retention_section_model.h")
    Q_MOC_INCLUDE("assistant/views/history/saved_session_list_model.h")
    Q_MOC_INCLUDE("assistant/views/history/label_series_list_model.h")
    Q_PROPERTY(korvane::SessionRetentionSectionModel* retention READ retention CONSTANT)
    Q_PROPERTY(korvane::SavedSessionListModel* sessions READ sessions CONSTANT)
    Q_PROPERTY(korvane::LabelSeriesListModel* labels READ labels CONSTANT)

public:
    explicit HistorySettingsViewModel(const HistorySettingsEnvironment& environment,
                                      QObject* parent = nullptr);
    ~HistorySettingsViewModel() override;

    SessionRetentionSectionModel* retention() const;
    SavedSessionListModel* sessions() const;
    LabelSeriesListModel* labels() const;
    SessionRetentionSectionModel& retentionSection() const { return *retention_; }
    SavedSessionListModel& sessionList() const { return *sessions_; }
    LabelSeriesListModel& labelList() const { return *labels_; }

private:
    std::unique_ptr<SessionRetentionSectionModel> retention_;
    std::unique_ptr<SavedSessionListModel> sessions_;
    std::unique_ptr<LabelSeriesListModel> labels_;
};

}  // namespace korvane
