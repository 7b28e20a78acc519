#include "island/views/shell/island_view_model.h"

#include "assistant/coordinator/unavailable_island_assistant_glance.h"
#include "core/format/format_locale.h"
#include "dictation/indicator/dictation_indicator.h"
#include "island/island_model.h"
#include "island/meetings/island_meeting_requests.h"
#include "island/views/assistant/island_assistant_view_model.h"
#include "island/layout/arrangement/island_band_layout.h"
#include "island/views/band/island_band_view_model.h"
#include "island/views/camera_mirror/island_camera_mirror_button_model.h"
#include "island/views/colors/island_color_picker_button_model.h"
#include "island/views/controls/input/island_menu_keys.h"
#include "island/views/microphone/island_microphone_button_model.h"
#include "island/views/microphone/island_microphone_page_model.h"
#include "island/views/microphone/island_microphone_strip_model.h"
#include "island/views/system_tools/island_focus_view_model.h"
#include "island/views/system_tools/island_keep_awake_view_model.h"
#include "island/views/system_tools/island_keyboard_lock_strip_model.h"
#include "island/views/system_tools/island_keyboard_lock_view_model.h"
#include "island/views/colors/island_color_result_model.h"
#include "island/views/dictation/island_dictation_view_model.h"
#include "island/views/downloads/island_download_activity_model.h"
#include "island/views/meetings/prompt/island_meeting_prompt_model.h"
#include "island/views/meetings/prompt/island_meeting_soon_model.h"
#include "island/views/music/island_song_strip_model.h"
#include "island/views/notices/island_inline_notice_view_model.h"
#include "island/views/notices/island_notice_view_model.h"
#include "island/views/notifications/island_notifications_page_model.h"
#include "island/views/record/island_record_view_model.h"
#include "island/views/reminders/island_reminder_due_card_model.h"
#include "island/views/reminders/island_reminder_receipt_card_model.h"
#include "island/views/reminders/island_reminders_alert_model.h"
#include "island/views/record/island_recording_card_view_model.h"
#include "island/views/screenshots/island_screenshot_card_view_model.h"
#include "island/views/screenshots/island_screenshot_view_model.h"
#include "island/views/shell/island_content_view_model.h"
#include "island/views/shell/pages/island_page_open_trace.h"
#include "island/views/stopwatch/island_stopwatch_view_model.h"
#include "island/views/timer/island_timer_view_model.h"
#include "meetings/countdown/meeting_countdown_controller.h"
#include "settings/app_settings.h"
#include "tools/app_notification_service.h"
#include "tools/apps/pinned_app_launcher_service.h"
#include "tools/battery/unavailable_battery_service.h"

namespace korvane {
namespace {

// For an island without a battery.
BatteryService& batteryOf(const IslandViewParts& parts) {
    static UnavailableBatteryService none;
    return parts.battery ? *parts.battery : none;
}

IslandAssistantGlance& assistantOf(const IslandViewParts& parts) {
    static UnavailableIslandAssistantGlance none;
    return parts.assistant ? *parts.assistant : none;
}

// The meeting prompt over the countdown: its buttons go through the island's meeting actions
// (which fold the island as each asks), the pointer's hover to the countdown; without a countdown,
// an idle prompt that nothing changes.
std::unique_ptr<IslandMeetingPromptModel> makeMeetingPrompt(MeetingCountdownController* countdown,
                                                            const IslandActionsObject& actions) {
    if (!countdown) {
        static Observable<MeetingCountdownView::State> idle;
        return std::make_unique<IslandMeetingPromptModel>(idle, nullptr, nullptr);
    }
    return std::make_unique<IslandMeetingPromptModel>(
        countdown->state, countdown, [&actions] { return actions.record().meetings(); });
}

}  // namespace

IslandViewModel::IslandViewModel(IslandModel& model, IslandViewParts parts, QObject* parent)
    : QObject(parent),
      model_(model),
      parts_(parts),
      floatingLayer_(model.floating()),
      strip_(model_, layout_),
      peek_(layout_),
      meetingRow_(layout_),
      droppedNotice_(model_, layout_) {
    // Before the views below follow the island's presentation: the page is not on show yet.
    watches_.push_back(traceIslandPageOpens(model_));
    // The keys the island holds for its menus go to the menu on show.
    watches_.push_back(
        model_.menuKey.subscribe([](const IslandMenuKey& key) { IslandMenuKeys::deliver(key); }));
    actions_.setParent(this);
    assistant_ = std::make_unique<IslandAssistantViewModel>(model_, assistantOf(parts_), actions_,
                                                            parts_.reduceMotion);
    if (!parts_.dictation)
        idleDictation_ = std::make_unique<DictationIndicator>(model_.scheduler());
    dictation_ = std::make_unique<IslandDictationViewModel>(
        model_, parts_.dictation ? *parts_.dictation : *idleDictation_, actions_,
        IslandDictationSources{parts_.microphone, parts_.dictationLevel});
    record_ =
        std::make_unique<IslandRecordViewModel>(model_, parts_.recorder, parts_.settings, actions_);
    recordingCard_ = std::make_unique<IslandRecordingCardViewModel>(
        model_, parts_.recorder, parts_.settings, actions_, parts_.reduceMotion,
        parts_.describeRecordingTarget);
    screenshot_ = std::make_unique<IslandScreenshotViewModel>(model_, parts_.screenshot, actions_);
    screenshotCard_ =
        std::make_unique<IslandScreenshotCardViewModel>(model_, parts_.screenshot, actions_);
    if (parts_.colorPicker && parts_.settings)
        colorResult_ = std::make_unique<IslandColorResultModel>(
            *parts_.colorPicker, *parts_.settings, actions_, model_.scheduler());
    if (parts_.colorPicker)
        colorPickerButton_ =
            std::make_unique<IslandColorPickerButtonModel>(model_, *parts_.colorPicker, actions_);
    if (parts_.cameraMirror)
        cameraMirrorButton_ =
            std::make_unique<IslandCameraMirrorButtonModel>(*parts_.cameraMirror, actions_);
    if (parts_.microphone) {
        microphoneStrip_ = std::make_unique<IslandMicrophoneStripModel>(*parts_.microphone,
                                                                        parts_.listeningAppIcon);
        microphoneButton_ =
            std::make_unique<IslandMicrophoneButtonModel>(model_, *parts_.microphone, actions_);
    }
    if (parts_.keepAwake)
        keepAwake_ = std::make_unique<IslandKeepAwakeViewModel>(model_, *parts_.keepAwake, actions_);
    if (parts_.keyboardLock) {
        keyboardLock_ =
            std::make_unique<IslandKeyboardLockViewModel>(model_, *parts_.keyboardLock, actions_);
        keyboardLockStrip_ =
            std::make_unique<IslandKeyboardLockStripModel>(*parts_.keyboardLock, model_.scheduler());
    }
    if (parts_.focus)
        focus_ = std::make_unique<IslandFocusViewModel>(model_, *parts_.focus, actions_);
    if (parts_.stopwatch)
        stopwatch_ =
            std::make_unique<IslandStopwatchViewModel>(model_, *parts_.stopwatch, actions_);
    if (parts_.timer)
        timer_ = std::make_unique<IslandTimerViewModel>(model_, *parts_.timer, actions_);
    Setting<bool>* hide = parts_.settings ? &parts_.settings->hideFromScreenSharing : nullptr;
    band_ = std::make_unique<IslandBandViewModel>(
        model_, batteryOf(parts_), actions_,
        IslandBandViewModel::Offer{true, true, parts_.screenSharingAvailable}, hide);
    band_->setAssistant(assistant_.get());
    if (parts_.notifications)
        band_->setNotifications(&parts_.notifications->history);
    if (parts_.downloads) {
        downloadActivity_ = std::make_unique<IslandDownloadActivityModel>(*parts_.downloads);
        band_->setDownloadActivity(downloadActivity_.get());
    }
    band_->setReminders(parts_.reminders);
    meetingPrompt_ = makeMeetingPrompt(parts_.meetingCountdown, actions_);
    meetingSoon_ = std::make_unique<IslandMeetingSoonModel>(
        parts_.meetingSoon, &model_.scheduler(), parts_.reduceMotion,
        [this] { return actions_.record().meetings(); });
    song_ = std::make_unique<IslandSongStripModel>(parts_.nowPlaying, &model_.scheduler(),
                                                   parts_.reduceMotion);
    content_ = std::make_unique<IslandContentViewModel>(
        model_, actions_,
        IslandContentPages{.systemMonitor = parts_.systemMonitor,
                           .clipboard = parts_.clipboard,
                           .settings = parts_.settings,
                           .screenshots = parts_.screenshot,
                           .screenshotTools = screenshot_.get(),
                           .colorPicker = parts_.colorPicker,
                           .calculator = parts_.calculator,
                           .timer = timer_.get(),
                           .timerKeyboard = parts_.timerKeyboard,
                           .emoji = parts_.emoji});
    content_->showMusicOf(parts_.nowPlaying, &model_.scheduler(), parts_.outputVolume,
                          parts_.reduceMotion, parts_.applicationIcon);
    if (parts_.downloads && parts_.settings)
        content_->showDownloadsOf(*parts_.downloads, *parts_.settings);
    if (parts_.appLauncher)
        content_->showAppsOf(*parts_.appLauncher);
    if (parts_.home.settings) {
        IslandWidgetContext home = parts_.home;
        home.reduceMotion = parts_.reduceMotion;
        content_->showHomeOf(home);
    }
    if (parts_.displays)
        content_->showDisplaysOf(*parts_.displays);
    if (parts_.wallpaper && parts_.settings)
        content_->showWallpaperOf(*parts_.wallpaper, *parts_.settings);
    if (parts_.battery)
        content_->showBatteryOf(*parts_.battery);
    if (parts_.home.weather && parts_.settings)
        content_->showWeatherOf(*parts_.home.weather, *parts_.settings);
    if (parts_.microphone && parts_.settings)
        content_->showMicrophoneOf(*parts_.microphone, *parts_.settings, parts_.listeningAppIcon);
    if (parts_.quickControls && parts_.settings)
        content_->showQuickControlsOf(*parts_.settings, *parts_.quickControls);
    if (parts_.home.weather)
        band_->showWeatherOf(*parts_.home.weather, model_.scheduler());
    inlineNotice_ = std::make_unique<IslandInlineNoticeViewModel>(model_.inlineNotice.get());
    notice_ = std::make_unique<IslandInlineNoticeViewModel>(model_.notice.get());
    IslandNoticeViewModel::IconOf iconOf;
    if (parts_.appLauncher)
        iconOf = [launcher = parts_.appLauncher](const std::string& file) {
            return launcher->icon(file);
        };
    noticeView_ = std::make_unique<IslandNoticeViewModel>(model_, actions_, iconOf);
    if (parts_.reminders) {
        const auto answer = [this](const IslandReminderAnswer& reminderAnswer) {
            if (IslandReminderAnswerRequests* answers = actions_.record().reminderAnswers())
                answers->answerReminder(reminderAnswer);
        };
        reminderDueCard_ = std::make_unique<IslandReminderDueCardModel>(
            *parts_.reminders, model_.scheduler(), answer);
        reminderReceiptCard_ = std::make_unique<IslandReminderReceiptCardModel>(
            *parts_.reminders, model_.notice, model_.scheduler(), answer);
        remindersAlert_ = std::make_unique<IslandRemindersAlertModel>(model_, *reminderDueCard_);
        band_->setRemindersAlert(remindersAlert_.get());
    }
    if (parts_.notifications && parts_.banners) {
        auto notifications = std::make_unique<IslandNotificationsPageModel>(
            *parts_.notifications, *parts_.banners, model_.scheduler(), iconOf,
            IslandNotificationsPageModel::TextPlace{userFormatLocale(), {}});
        if (parts_.settings)
            notifications->offerMirrorSwitch(parts_.settings->islandAppNotificationsEnabled,
                                             parts_.settings->islandAppNotificationsKeepList);
        content_->showNotifications(std::move(notifications));
    }
    auto follow = [this](const auto&) { refresh(); };
    watches_.push_back(model_.presentation.subscribe(follow));
    watches_.push_back(
        model_.isAboutToOpen.subscribe([this](bool) { Q_EMIT aboutToOpenChanged(); }));
    watches_.push_back(model_.metrics.subscribe(follow));
    watches_.push_back(model_.tab.subscribe(follow));
    watches_.push_back(model_.meetingPromptActive.subscribe(follow));
    watches_.push_back(model_.musicPanel.subscribe(follow));
    // The notices keep the last one while it leaves.
    watches_.push_back(model_.notice.subscribe([this](const std::optional<IslandNotice>& notice) {
        if (notice)
            notice_->setNotice(notice);
        refresh();
    }));
    watches_.push_back(
        model_.inlineNotice.subscribe([this](const std::optional<IslandNotice>& notice) {
            if (notice)
                inlineNotice_->setNotice(notice);
            refresh();
        }));
    followSettings();
    refresh();
}

IslandViewModel::~IslandViewModel() = default;

void IslandViewModel::followSettings() {
    if (!parts_.settings)
        return;
    AppSettings& settings = *parts_.settings;
    auto follow = [this](const auto&) { refresh(); };
    auto offer = [this](const auto&) { offerBand(); };
    watches_.push_back(settings.islandPosition.subscribe(follow));
    watches_.push_back(settings.islandWeatherEnabled.subscribe(offer));
    watches_.push_back(settings.islandAppNotificationsEnabled.subscribe(offer));
    watches_.push_back(settings.islandAppNotificationsKeepList.subscribe(offer));
    watches_.push_back(model_.features.subscribe(offer));
    offerBand();
}

void IslandViewModel::offerBand() {
    const AppSettings& settings = *parts_.settings;
    band_->setOffer({settings.islandWeatherEnabled.get() && model_.features.get().weather,
                     islandBandOffersNotifications(settings.islandAppNotificationsEnabled.get(),
                                                   settings.islandAppNotificationsKeepList.get()),
                     parts_.screenSharingAvailable});
}

void IslandViewModel::setActions(IslandActions actions) {
    actions_.setRecord(std::move(actions));
}

const IslandActions& IslandViewModel::actions() const {
    return actions_.record();
}

void IslandViewModel::setActivity(const IslandActivity& activity) {
    if (activity == activity_)
        return;
    activity_ = activity;
    refresh();
}

void IslandViewModel::keepSubscriptions(std::vector<Subscription> subscriptions) {
    for (auto& subscription : subscriptions)
        watches_.push_back(std::move(subscription));
}

void IslandViewModel::keepModel(std::unique_ptr<IslandModel> model) {
    ownModel_ = std::move(model);
}

double IslandViewModel::windowWidth() const {
    return model_.metrics.get().windowFrame.width;
}

double IslandViewModel::windowHeight() const {
    return model_.metrics.get().windowFrame.height;
}

double IslandViewModel::windowEdgeInset() const {
    return model_.metrics.get().windowEdgeInset;
}

bool IslandViewModel::aboutToOpen() const {
    return model_.isAboutToOpen.get();
}

IslandViewModel::Presentation IslandViewModel::presentation() const {
    static_assert(int(IslandPresentation::notice) == IslandViewModel::Notice);
    return static_cast<Presentation>(model_.presentation.get());
}

double IslandViewModel::peekStripHeight() const {
    return model_.metrics.get().compactSize.height;
}

void IslandViewModel::refresh() {
    const IslandPresentation presentation = model_.presentation.get();
    IslandRootInputs inputs;
    inputs.metrics = model_.metrics.get();
    inputs.presentation = presentation;
    inputs.tab = model_.tab.get();
    if (const auto& notice = model_.notice.get())
        inputs.noticeLayout = notice->layout();
    inputs.inlineNotice = model_.inlineNotice.get().has_value();
    inputs.meetingPromptActive = model_.meetingPromptActive.get();
    inputs.musicPanel = model_.musicPanel.get();
    inputs.activity = activity_;
    inputs.freePosition =
        parts_.settings && parts_.settings->islandPosition.get() == IslandPosition::free;
    IslandRootLayout layout = IslandRootLayout::make(inputs);
    const bool opened = presentation == IslandPresentation::expanded &&
                        presentationShown_ != IslandPresentation::expanded;
    const bool wideOnly =
        layout.wideStrip != layout_.wideStrip && presentation == presentationShown_;
    // The change's spring moves the frame; a change of the wide strip alone the island spring.
    const IslandAnimation& animation = model_.animation();
    const IslandAnimation motion = wideOnly ? IslandAnimation(kIslandSpringC) : animation;
    motion_.setFrame(motion);
    layout_ = std::move(layout);
    const IslandMetrics& metrics = model_.metrics.get();
    frame_ = layout_.frameIn({metrics.windowFrame.width, metrics.windowFrame.height},
                             metrics.windowEdgeInset);
    if (layout_.inlineNoticeInset)
        inlineNoticeInset_ = *layout_.inlineNoticeInset;
    if (opened && parts_.battery)
        parts_.battery->refresh();
    presentationShown_ = presentation;
    Q_EMIT strip_.changed();
    Q_EMIT peek_.changed();
    Q_EMIT meetingRow_.changed();
    Q_EMIT droppedNotice_.changed();
    Q_EMIT layoutChanged();
}

}  // namespace korvane

#include "moc_island_view_model.cpp"
