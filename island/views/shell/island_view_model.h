#pragma once

// IslandViewModel: the island's root view as QML sees it (IslandRootLayout): the presentation on
// show; where the island's shape stands in the panel window, hugging the edge it hangs from, with
// its outline numbers; the expanded content and the inline notice; the shadow; and the root view's
// areas (island_root_areas.h): the compact strip, the peek kind, the meeting prompt row and the
// dropped notice, each with the view that stands for it, and how each change moves (the spring of
// the model's change, the island spring of the wide strip, the insertion spring of a
// presentation's content). It owns the areas, the band's and the page content's view models and
// the island's actions object and floating layer.
//
// It follows the model's presentation, metrics, page, notices, meeting prompt and music panel,
// and, given them, the settings (the free position shows no strip; the weather and notifications
// settings decide what the band offers). The services' activity comes through setActivity (the
// view loader follows the services). While the island is expanded it refreshes the battery's
// readings once as it opens. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "island/layout/arrangement/island_root_layout.h"
#include "island/views/floating/island_floating_layer_object.h"
#include "island/views/island_actions_object.h"
#include "island/views/shell/island_root_areas.h"
#include "island/views/shell/island_view_parts.h"

namespace korvane {

class DictationIndicator;
class IslandAssistantViewModel;
class IslandBandViewModel;
class IslandContentViewModel;
class IslandDictationViewModel;
class IslandInlineNoticeViewModel;
class IslandNoticeViewModel;
class IslandModel;
class IslandMeetingPromptModel;
class IslandMeetingSoonModel;
class IslandRecordViewModel;
class IslandRecordingCardViewModel;
class IslandScreenshotCardViewModel;
class IslandColorResultModel;
class IslandCameraMirrorButtonModel;
class IslandFocusViewModel;
class IslandMicrophoneStripModel;
class IslandMicrophoneButtonModel;
class IslandKeepAwakeViewModel;
class IslandKeyboardLockViewModel;
class IslandKeyboardLockStripModel;
class IslandColorPickerButtonModel;
class IslandScreenshotViewModel;
class IslandStopwatchViewModel;
class IslandTimerViewModel;
class IslandSongStripModel;
class IslandDownloadActivityModel;
class IslandReminderDueCardModel;
class IslandReminderReceiptCardModel;
class IslandRemindersAlertModel;

class IslandViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island panel")
public:
    // The presentation on show, as QML compares it (IslandViewModel.Peek, ...): the cases of
    // IslandPresentation in their order.
    enum Presentation { Hidden, Compact, Peek, Expanded, Notice };
    Q_ENUM(Presentation)

private:
    Q_MOC_INCLUDE("island/views/assistant/island_assistant_view_model.h")
    Q_MOC_INCLUDE("island/views/meetings/prompt/island_meeting_prompt_model.h")
    Q_MOC_INCLUDE("island/views/meetings/prompt/island_meeting_soon_model.h")
    Q_MOC_INCLUDE("island/views/band/island_band_view_model.h")
    Q_MOC_INCLUDE("island/views/shell/island_content_view_model.h")
    Q_MOC_INCLUDE("island/views/dictation/island_dictation_view_model.h")
    Q_MOC_INCLUDE("island/views/notices/island_inline_notice_view_model.h")
    Q_MOC_INCLUDE("island/views/notices/island_notice_view_model.h")
    Q_MOC_INCLUDE("island/views/record/island_record_view_model.h")
    Q_MOC_INCLUDE("island/views/record/island_recording_card_view_model.h")
    Q_MOC_INCLUDE("island/views/screenshots/island_screenshot_card_view_model.h")
    Q_MOC_INCLUDE("island/views/colors/island_color_result_model.h")
    Q_MOC_INCLUDE("island/views/colors/island_color_picker_button_model.h")
    Q_MOC_INCLUDE("island/views/screenshots/island_screenshot_view_model.h")
    Q_MOC_INCLUDE("island/views/stopwatch/island_stopwatch_view_model.h")
    Q_MOC_INCLUDE("island/views/microphone/island_microphone_strip_model.h")
    Q_MOC_INCLUDE("island/views/microphone/island_microphone_button_model.h")
    Q_MOC_INCLUDE("island/views/system_tools/island_focus_view_model.h")
    Q_MOC_INCLUDE("island/views/system_tools/island_keep_awake_view_model.h")
    Q_MOC_INCLUDE("island/views/system_tools/island_keyboard_lock_view_model.h")
    Q_MOC_INCLUDE("island/views/system_tools/island_keyboard_lock_strip_model.h")
    Q_MOC_INCLUDE("island/views/timer/island_timer_view_model.h")
    Q_MOC_INCLUDE("island/views/music/island_song_strip_model.h")
    Q_MOC_INCLUDE("island/views/downloads/island_download_activity_model.h")
    Q_PROPERTY(double windowWidth READ windowWidth NOTIFY layoutChanged)
    Q_PROPERTY(double windowHeight READ windowHeight NOTIFY layoutChanged)
    // The gap between the window's bottom and a bottom island.
    Q_PROPERTY(double windowEdgeInset READ windowEdgeInset NOTIFY layoutChanged)
    Q_PROPERTY(Presentation presentation READ presentation NOTIFY layoutChanged)
    // The island is about to open under the pointer (or open from that): the open island's
    // content is made now.
    Q_PROPERTY(bool aboutToOpen READ aboutToOpen NOTIFY aboutToOpenChanged)
    // The body of the island in the window (the ears stand `ear` beyond it on either side).
    Q_PROPERTY(double islandX READ islandX NOTIFY layoutChanged)
    Q_PROPERTY(double islandY READ islandY NOTIFY layoutChanged)
    Q_PROPERTY(double islandWidth READ islandWidth NOTIFY layoutChanged)
    Q_PROPERTY(double islandHeight READ islandHeight NOTIFY layoutChanged)
    Q_PROPERTY(double ear READ ear NOTIFY layoutChanged)
    Q_PROPERTY(double attachedRadius READ attachedRadius NOTIFY layoutChanged)
    Q_PROPERTY(double freeRadius READ freeRadius NOTIFY layoutChanged)
    Q_PROPERTY(bool attachedAtTop READ attachedAtTop NOTIFY layoutChanged)
    Q_PROPERTY(double shadowOpacity READ shadowOpacity NOTIFY layoutChanged)
    // The island hangs from the top edge at the ridud: the strip's and notice's top part is the
    // ridud's.
    Q_PROPERTY(bool ridudAtTop READ ridudAtTop NOTIFY layoutChanged)
    // The height of the strip a peek is made of (the compact island's).
    Q_PROPERTY(double peekStripHeight READ peekStripHeight NOTIFY layoutChanged)
    // The expanded content, in the body's coordinates.
    Q_PROPERTY(double contentY READ contentY NOTIFY layoutChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged)
    // The inline notice over the peek or the expanded island, `inlineNoticeInset` from the side
    // away from the edge; the inset and the notice stay as they were while it leaves.
    Q_PROPERTY(bool inlineNoticeShown READ inlineNoticeShown NOTIFY layoutChanged)
    Q_PROPERTY(double inlineNoticeInset READ inlineNoticeInset NOTIFY layoutChanged)
    // The areas of the root view: the compact strip, the peek, the meeting prompt row, the
    // dropped notice's slots, and how a change moves.
    Q_PROPERTY(korvane::IslandRootStrip* strip READ strip CONSTANT)
    Q_PROPERTY(korvane::IslandRootPeek* peek READ peek CONSTANT)
    Q_PROPERTY(korvane::IslandRootMeetingRow* meetingRow READ meetingRow CONSTANT)
    Q_PROPERTY(korvane::IslandRootNotice* droppedNotice READ droppedNotice CONSTANT)
    Q_PROPERTY(korvane::IslandRootMotion* motion READ motion CONSTANT)
    Q_PROPERTY(korvane::IslandFloatingLayerObject* floatingLayer READ floatingLayer CONSTANT)
    // What the island's views act through.
    Q_PROPERTY(korvane::IslandActionsObject* actions READ actionsObject CONSTANT)
    Q_PROPERTY(korvane::IslandBandViewModel* band READ band CONSTANT)
    // The assistant's strip, peek, band button and menu.
    Q_PROPERTY(korvane::IslandAssistantViewModel* assistant READ assistant CONSTANT)
    // The meeting countdown the meeting prompt's peek and row show.
    Q_PROPERTY(korvane::IslandMeetingPromptModel* meetingPrompt READ meetingPrompt CONSTANT)
    // The meeting the meeting-soon strip and peek announce.
    Q_PROPERTY(korvane::IslandMeetingSoonModel* meetingSoon READ meetingSoon CONSTANT)
    Q_PROPERTY(korvane::IslandSongStripModel* song READ song CONSTANT)
    // The running downloads for the downloads strip; null without the downloads service.
    Q_PROPERTY(
        korvane::IslandDownloadActivityModel* downloadActivity READ downloadActivity CONSTANT)
    // The Dictate button, the dictation strip, badge and peek.
    Q_PROPERTY(korvane::IslandDictationViewModel* dictation READ dictation CONSTANT)
    // The record button among the tools and the record menu it opens.
    Q_PROPERTY(korvane::IslandRecordViewModel* record READ record CONSTANT)
    // The recording card over the island, the recording peek and the recording strip.
    Q_PROPERTY(korvane::IslandRecordingCardViewModel* recordingCard READ recordingCard CONSTANT)
    // The screenshot button among the tools and the screenshots page's modes and timer rows.
    Q_PROPERTY(korvane::IslandScreenshotViewModel* screenshot READ screenshot CONSTANT)
    // The stopwatch's button among the tools and its strip badge; null without a stopwatch.
    Q_PROPERTY(korvane::IslandStopwatchViewModel* stopwatch READ stopwatch CONSTANT)
    // The keep-awake, keyboard-lock and Focus tools' buttons and menus (and the keyboard lock's
    // strip); null without their services.
    Q_PROPERTY(korvane::IslandKeepAwakeViewModel* keepAwake READ keepAwake CONSTANT)
    Q_PROPERTY(korvane::IslandKeyboardLockViewModel* keyboardLock READ keyboardLock CONSTANT)
    Q_PROPERTY(korvane::IslandFocusViewModel* focus READ focus CONSTANT)
    // The strips of a locked keyboard and a muted microphone; null without their services.
    Q_PROPERTY(
        korvane::IslandKeyboardLockStripModel* keyboardLockStrip READ keyboardLockStrip CONSTANT)
    Q_PROPERTY(korvane::IslandMicrophoneStripModel* microphoneStrip READ microphoneStrip CONSTANT)
    // The microphone's tool button; null without the service.
    Q_PROPERTY(
        korvane::IslandMicrophoneButtonModel* microphoneButton READ microphoneButton CONSTANT)
    // The timer's button among the tools, its strip, its alert peek and card; null without a
    // timer.
    Q_PROPERTY(korvane::IslandTimerViewModel* timer READ timer CONSTANT)
    // The screenshot card over the island, the screenshot peek and the countdown strip.
    Q_PROPERTY(korvane::IslandScreenshotCardViewModel* screenshotCard READ screenshotCard CONSTANT)
    // The colour picker's peek: the colour just picked; null without a colour picker.
    Q_PROPERTY(korvane::IslandColorResultModel* colorResult READ colorResult CONSTANT)
    // The colour picker's button among the tools; null without a colour picker.
    Q_PROPERTY(
        korvane::IslandColorPickerButtonModel* colorPickerButton READ colorPickerButton CONSTANT)
    // The camera mirror's button among the tools; null without a camera mirror.
    Q_PROPERTY(
        korvane::IslandCameraMirrorButtonModel* cameraMirrorButton READ cameraMirrorButton CONSTANT)
    Q_PROPERTY(korvane::IslandContentViewModel* content READ content CONSTANT)
    Q_PROPERTY(korvane::IslandInlineNoticeViewModel* inlineNotice READ inlineNotice CONSTANT)
    // The dropped notice as its stand-in shows it (its symbol and one line).
    Q_PROPERTY(korvane::IslandInlineNoticeViewModel* notice READ notice CONSTANT)
    // The dropped notice as its own view draws it.
    Q_PROPERTY(korvane::IslandNoticeViewModel* noticeView READ noticeView CONSTANT)
    // The due and receipt cards of the reminder notices, and the alert card over the open
    // island; null without the reminders service.
    Q_PROPERTY(korvane::IslandReminderDueCardModel* reminderDueCard READ reminderDueCard CONSTANT)
    Q_PROPERTY(korvane::IslandReminderReceiptCardModel* reminderReceiptCard READ reminderReceiptCard
                   CONSTANT)
    Q_PROPERTY(korvane::IslandRemindersAlertModel* remindersAlert READ remindersAlert CONSTANT)

public:
    // `model` outlives the view model.
    explicit IslandViewModel(IslandModel& model, IslandViewParts parts = {},
                             QObject* parent = nullptr);
    ~IslandViewModel() override;

    // Keeps a model of its own alive with the view model, for views shown without the island.
    void keepModel(std::unique_ptr<IslandModel> model);
    // What the island's pages, peeks, strips and cards act through.
    void setActions(IslandActions actions);
    const IslandActions& actions() const;
    // What the services are doing now.
    void setActivity(const IslandActivity& activity);
    // Keeps subscriptions (those that feed setActivity) as long as the view model.
    void keepSubscriptions(std::vector<Subscription> subscriptions);

    const IslandRootLayout& layout() const { return layout_; }
    double windowWidth() const;
    double windowHeight() const;
    double windowEdgeInset() const;
    Presentation presentation() const;
    bool aboutToOpen() const;
    double islandX() const { return frame_.x + layout_.outline.ear; }
    double islandY() const { return frame_.y; }
    double islandWidth() const { return layout_.island.width; }
    double islandHeight() const { return layout_.island.height; }
    double ear() const { return layout_.outline.ear; }
    double attachedRadius() const { return layout_.outline.topRadius; }
    double freeRadius() const { return layout_.outline.bottomRadius; }
    bool attachedAtTop() const { return layout_.atTop; }
    double shadowOpacity() const { return layout_.shadowOpacity; }
    bool ridudAtTop() const { return layout_.ridudAtTop; }
    double peekStripHeight() const;
    double contentY() const { return layout_.content.y; }
    double contentHeight() const { return layout_.content.height; }
    bool inlineNoticeShown() const { return layout_.inlineNoticeInset.has_value(); }
    double inlineNoticeInset() const { return inlineNoticeInset_; }
    IslandRootStrip* strip() { return &strip_; }
    IslandRootPeek* peek() { return &peek_; }
    IslandRootMeetingRow* meetingRow() { return &meetingRow_; }
    IslandRootNotice* droppedNotice() { return &droppedNotice_; }
    IslandRootMotion* motion() { return &motion_; }
    IslandFloatingLayerObject* floatingLayer() { return &floatingLayer_; }
    IslandActionsObject* actionsObject() { return &actions_; }
    IslandBandViewModel* band() const { return band_.get(); }
    IslandAssistantViewModel* assistant() const { return assistant_.get(); }
    IslandMeetingPromptModel* meetingPrompt() const { return meetingPrompt_.get(); }
    IslandMeetingSoonModel* meetingSoon() const { return meetingSoon_.get(); }
    IslandSongStripModel* song() const { return song_.get(); }
    IslandDownloadActivityModel* downloadActivity() const { return downloadActivity_.get(); }
    IslandDictationViewModel* dictation() const { return dictation_.get(); }
    IslandRecordViewModel* record() const { return record_.get(); }
    IslandRecordingCardViewModel* recordingCard() const { return recordingCard_.get(); }
    IslandScreenshotViewModel* screenshot() const { return screenshot_.get(); }
    IslandStopwatchViewModel* stopwatch() const { return stopwatch_.get(); }
    IslandKeepAwakeViewModel* keepAwake() const { return keepAwake_.get(); }
    IslandKeyboardLockViewModel* keyboardLock() const { return keyboardLock_.get(); }
    IslandFocusViewModel* focus() const { return focus_.get(); }
    IslandMicrophoneStripModel* microphoneStrip() const { return microphoneStrip_.get(); }
    IslandMicrophoneButtonModel* microphoneButton() const { return microphoneButton_.get(); }
    IslandKeyboardLockStripModel* keyboardLockStrip() const { return keyboardLockStrip_.get(); }
    IslandTimerViewModel* timer() const { return timer_.get(); }
    IslandScreenshotCardViewModel* screenshotCard() const { return screenshotCard_.get(); }
    IslandColorResultModel* colorResult() const { return colorResult_.get(); }
    IslandColorPickerButtonModel* colorPickerButton() const { return colorPickerButton_.get(); }
    IslandCameraMirrorButtonModel* cameraMirrorButton() const { return cameraMirrorButton_.get(); }
    IslandContentViewModel* content() const { return content_.get(); }
    IslandInlineNoticeViewModel* inlineNotice() const { return inlineNotice_.get(); }
    IslandInlineNoticeViewModel* notice() const { return notice_.get(); }
    IslandNoticeViewModel* noticeView() const { return noticeView_.get(); }
    IslandReminderDueCardModel* reminderDueCard() const { return reminderDueCard_.get(); }
    IslandReminderReceiptCardModel* reminderReceiptCard() const {
        return reminderReceiptCard_.get();
    }
    IslandRemindersAlertModel* remindersAlert() const { return remindersAlert_.get(); }

signals:
    // The layout changed: the root's numbers and its areas' (each area tells its own too).
    void layoutChanged();
    void aboutToOpenChanged();

private:
    void refresh();
    void followSettings();
    void offerBand();

    std::unique_ptr<IslandModel> ownModel_;
    IslandModel& model_;
    IslandViewParts parts_;
    // Goes before the model whose layer it watches.
    IslandFloatingLayerObject floatingLayer_;
    IslandActionsObject actions_;
    IslandActivity activity_;
    // The presentation of the last refresh; none before the first.
    std::optional<IslandPresentation> presentationShown_;
    IslandRootLayout layout_;
    Rect frame_;
    double inlineNoticeInset_ = 0;
    // The areas read layout_ and the model.
    IslandRootStrip strip_;
    IslandRootPeek peek_;
    IslandRootMeetingRow meetingRow_;
    IslandRootNotice droppedNotice_;
    IslandRootMotion motion_;
    std::unique_ptr<IslandAssistantViewModel> assistant_;
    std::unique_ptr<IslandMeetingPromptModel> meetingPrompt_;
    std::unique_ptr<IslandMeetingSoonModel> meetingSoon_;
    std::unique_ptr<IslandSongStripModel> song_;
    std::unique_ptr<IslandDownloadActivityModel> downloadActivity_;
    // Stands for the indicator when the parts name none: it never leaves idle.
    std::unique_ptr<DictationIndicator> idleDictation_;
    std::unique_ptr<IslandDictationViewModel> dictation_;
    std::unique_ptr<IslandRecordViewModel> record_;
    std::unique_ptr<IslandRecordingCardViewModel> recordingCard_;
    std::unique_ptr<IslandScreenshotViewModel> screenshot_;
    std::unique_ptr<IslandStopwatchViewModel> stopwatch_;
    std::unique_ptr<IslandKeepAwakeViewModel> keepAwake_;
    std::unique_ptr<IslandKeyboardLockViewModel> keyboardLock_;
    std::unique_ptr<IslandFocusViewModel> focus_;
    std::unique_ptr<IslandMicrophoneStripModel> microphoneStrip_;
    std::unique_ptr<IslandMicrophoneButtonModel> microphoneButton_;
    std::unique_ptr<IslandKeyboardLockStripModel> keyboardLockStrip_;
    std::unique_ptr<IslandTimerViewModel> timer_;
    std::unique_ptr<IslandScreenshotCardViewModel> screenshotCard_;
    std::unique_ptr<IslandColorResultModel> colorResult_;
    std::unique_ptr<IslandColorPickerButtonModel> colorPickerButton_;
    std::unique_ptr<IslandCameraMirrorButtonModel> cameraMirrorButton_;
    std::unique_ptr<IslandBandViewModel> band_;
    std::unique_ptr<IslandContentViewModel> content_;
    std::unique_ptr<IslandInlineNoticeViewModel> inlineNotice_;
    std::unique_ptr<IslandInlineNoticeViewModel> notice_;
    std::unique_ptr<IslandReminderDueCardModel> reminderDueCard_;
    std::unique_ptr<IslandReminderReceiptCardModel> reminderReceiptCard_;
    std::unique_ptr<IslandRemindersAlertModel> remindersAlert_;
    std::unique_ptr<IslandNoticeViewModel> noticeView_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
