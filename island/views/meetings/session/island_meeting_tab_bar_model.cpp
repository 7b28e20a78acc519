#include "island/views/meetings/session/island_meeting_tab_bar_model.h"

#include <QVariantMap>

#include "assistant/coordinator/assistant_coordinator.h"
#include "island/meetings/session/island_meeting_session_capture.h"
#include "island/meetings/session/island_meeting_write_button.h"
#include "island/views/controls/choices/island_chip_rows.h"
#include "meetings/page/island_meetings_navigation.h"
#include "settings/app_settings.h"
#include "ui/text/qt_string.h"

namespace korvane {

IslandMeetingTabBarModel::IslandMeetingTabBarModel(AssistantCoordinator& coordinator,
                                                   AppSettings& settings,
                                                   IslandMeetingsNavigation& navigation,
                                                   QObject* parent)
    : QObject(parent), coordinator_(coordinator), settings_(settings), navigation_(navigation) {
    const auto tabsMoved = [this](const auto&) { emit tabsChanged(); };
    const auto writeMoved = [this](const auto&) { emit writeButtonChanged(); };
    const auto bothMoved = [this](const auto&) {
        emit tabsChanged();
        emit writeButtonChanged();
    };
    watches_.push_back(navigation_.tab.subscribe(tabsMoved));
    watches_.push_back(navigation_.choosingOutput.subscribe(writeMoved));
    // Capturing moves the dot and whether a write-up can start.
    watches_.push_back(coordinator_.mode.subscribe(bothMoved));
    watches_.push_back(coordinator_.captureModes.subscribe(bothMoved));
    watches_.push_back(coordinator_.parkedCaptureModes.subscribe(bothMoved));
    watches_.push_back(coordinator_.answering.subscribe(writeMoved));
    watches_.push_back(coordinator_.answeringTokens.subscribe(writeMoved));
    watches_.push_back(coordinator_.meetingSetup.subscribe(writeMoved));
    watches_.push_back(coordinator_.utterances.subscribe(writeMoved));
    watches_.push_back(settings_.assistantMeetingOutput.subscribe(writeMoved));
    watches_.push_back(settings_.assistantMeetingEngineID.subscribe(writeMoved));
}

IslandMeetingTabBarModel::~IslandMeetingTabBarModel() = default;

QList<IslandMeetingTabRow> IslandMeetingTabBarModel::tabs() const {
    QList<IslandMeetingTabRow> entries;
    for (const IslandMeetingTab tab : allIslandMeetingTabs)
        entries.push_back(
            IslandMeetingTabRow{.title = ui::qtString(title(tab)),
                                .selected = navigation_.tab.get() == tab,
                                .showsDot = meetingTabShowsRecordingDot(tab, coordinator_)});
    return entries;
}

IslandMeetingTabBarModel::Accessory IslandMeetingTabBarModel::accessory() const {
    switch (navigation_.tab.get()) {
        case IslandMeetingTab::notes:
            return Write;
        case IslandMeetingTab::transcript:
            return Transcript;
        case IslandMeetingTab::setup:
            break;
    }
    return NoAccessory;
}

bool IslandMeetingTabBarModel::writeShowsStop() const {
    return meetingWriteButtonLook(coordinator_, settings_).showsStop;
}

QString IslandMeetingTabBarModel::writeTitle() const {
    return ui::qtString(meetingWriteButtonLook(coordinator_, settings_).title);
}

QString IslandMeetingTabBarModel::writeSymbol() const {
    return ui::qtString(meetingWriteButtonLook(coordinator_, settings_).symbol);
}

QString IslandMeetingTabBarModel::writeHelp() const {
    return ui::qtString(meetingWriteButtonLook(coordinator_, settings_).help);
}

bool IslandMeetingTabBarModel::writeEnabled() const {
    return meetingWriteButtonLook(coordinator_, settings_).enabled;
}

bool IslandMeetingTabBarModel::choosingOutput() const {
    return navigation_.choosingOutput.get();
}

void IslandMeetingTabBarModel::choose(int index) {
    if (index < 0 || index >= static_cast<int>(allIslandMeetingTabs.size()))
        return;
    chooseMeetingTabByHand(navigation_, coordinator_,
                           allIslandMeetingTabs[static_cast<std::size_t>(index)]);
}

void IslandMeetingTabBarModel::write() {
    const MeetingWriteButtonLook look = meetingWriteButtonLook(coordinator_, settings_);
    if (look.showsStop || !look.enabled)
        return;
    writeMeetingUp(coordinator_, look.output);
}

void IslandMeetingTabBarModel::stopWriting() {
    stopMeetingWriteUp(coordinator_);
}

void IslandMeetingTabBarModel::toggleChooser() {
    toggleMeetingOutputChooser(navigation_);
}

}  // namespace korvane

#include "moc_island_meeting_tab_bar_model.cpp"
