#include "assistant/views/history_settings_view_model.h"

#include "assistant/views/session_retention_section_model.h"

namespace korvane {

HistorySettingsViewModel::HistorySettingsViewModel(const HistorySettingsEnvironment& environment,
                                                   QObject* parent)
    : QObject(parent),
      retention_(std::make_unique<SessionRetentionSectionModel>(
          environment.settings, environment.store, environment.sessionIDsInUse,
          environment.clock)) {}

HistorySettingsViewModel::~HistorySettingsViewModel() = default;

QObject* HistorySettingsViewModel::retention() const {
    return retention_.get();
}

}  // namespace korvane
