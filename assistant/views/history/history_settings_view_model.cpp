#include "assistant/views/history/history_settings_view_model.h"

#include "assistant/views/history/label_series_list_model.h"
#include "assistant/views/history/saved_session_list_model.h"
#include "assistant/views/history/session_retention_section_model.h"

namespace korvane {

HistorySettingsViewModel::HistorySettingsViewModel(const HistorySettingsEnvironment& environment,
                                                   QObject* parent)
    : QObject(parent),
      retention_(std::make_unique<SessionRetentionSectionModel>(
          environment.settings, environment.store, environment.sessionIDsInUse, environment.clock)),
      sessions_(std::make_unique<SavedSessionListModel>(SavedSessionListModel::Environment{
          .settings = environment.settings,
          .store = environment.store,
          .fileChooser = environment.fileChooser,
          .deletion = environment.deletion,
          .place = environment.place,
      })),
      labels_(std::make_unique<LabelSeriesListModel>(environment.store, environment.settings,
                                                     environment.place)) {}

HistorySettingsViewModel::~HistorySettingsViewModel() = default;

SessionRetentionSectionModel* HistorySettingsViewModel::retention() const {
    return retention_.get();
}

SavedSessionListModel* HistorySettingsViewModel::sessions() const {
    return sessions_.get();
}

LabelSeriesListModel* HistorySettingsViewModel::labels() const {
    return labels_.get();
}

}  // namespace korvane

#include "moc_history_settings_view_model.cpp"
