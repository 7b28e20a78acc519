#pragma once

// IslandStandInRidudViewModel: the drawn ridud as QML sees it: the island at rest, or carrying
// the compact strip of what runs now (a dictation, a timer, ...), in a window large enough for
// every one of those looks. The metrics are fixed for the window's life (a change of display or
// shape rebuilds the window); the look follows the activity, read again at every refresh(). Main
// thread.

#include <QtQml/qqmlregistration.h>

#include <QEasingCurve>
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "core/observable.h"
#include "island/presentation/island_metrics.h"
#include "island/presentation/sharing/island_stand_in_ridud.h"
#include "island/strip/island_activity.h"

namespace korvane {

class DictationIndicator;
class IslandAssistantGlance;
class IslandAssistantViewModel;
class IslandDictationViewModel;
class DownloadsService;
class IslandDownloadActivityModel;
class IslandKeyboardLockStripModel;
class IslandMeetingSoonModel;
class IslandRecordingCardViewModel;
class IslandScreenshotCardViewModel;
class IslandMicrophoneStripModel;
class IslandSongStripModel;
class IslandStopwatchViewModel;
class IslandTimerViewModel;
class MeetingSoonService;
class Scheduler;
class ScreenRecordingService;
class ScreenshotService;
class StopwatchService;
class TimerService;
struct IslandDictationSources;

class IslandStandInRidudViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with a drawn-ridud window")
    Q_PROPERTY(double windowWidth READ windowWidth CONSTANT)
    Q_PROPERTY(double windowHeight READ windowHeight CONSTANT)
    Q_PROPERTY(bool attachedAtTop READ attachedAtTop CONSTANT)
    Q_PROPERTY(double islandWidth READ islandWidth NOTIFY lookChanged)
    Q_PROPERTY(double islandHeight READ islandHeight NOTIFY lookChanged)
    Q_PROPERTY(double ear READ ear NOTIFY lookChanged)
    Q_PROPERTY(double attachedRadius READ attachedRadius NOTIFY lookChanged)
    Q_PROPERTY(double freeRadius READ freeRadius NOTIFY lookChanged)
    Q_PROPERTY(bool stripShown READ stripShown NOTIFY lookChanged)
    Q_PROPERTY(QString stripSymbol READ stripSymbol NOTIFY lookChanged)
    // The strip's own view where the drawn ridud carries one (the song's, a locked keyboard's, a
    // muted microphone's, the timer's, the stopwatch's, a screenshot countdown's, the downloads'
    // ring, a screen recording's, a dictation's, a meeting soon's, the listening assistant's);
    // empty: the symbol.
    Q_PROPERTY(QUrl stripSource READ stripSource NOTIFY lookChanged)
    Q_PROPERTY(korvane::IslandSongStripModel* song READ song CONSTANT)
    Q_MOC_INCLUDE("island/views/music/island_song_strip_model.h")
    Q_PROPERTY(
        korvane::IslandKeyboardLockStripModel* keyboardLockStrip READ keyboardLockStrip CONSTANT)
    Q_MOC_INCLUDE("island/views/system_tools/island_keyboard_lock_strip_model.h")
    Q_PROPERTY(korvane::IslandMicrophoneStripModel* microphoneStrip READ microphoneStrip CONSTANT)
    Q_MOC_INCLUDE("island/views/microphone/island_microphone_strip_model.h")
    Q_PROPERTY(korvane::IslandTimerViewModel* timer READ timer CONSTANT)
    Q_MOC_INCLUDE("island/views/timer/island_timer_view_model.h")
    Q_PROPERTY(korvane::IslandStopwatchViewModel* stopwatch READ stopwatch CONSTANT)
    Q_MOC_INCLUDE("island/views/stopwatch/island_stopwatch_view_model.h")
    Q_PROPERTY(korvane::IslandScreenshotCardViewModel* screenshotCard READ screenshotCard CONSTANT)
    Q_MOC_INCLUDE("island/views/screenshots/island_screenshot_card_view_model.h")
    Q_PROPERTY(korvane::IslandDictationViewModel* dictation READ dictation CONSTANT)
    Q_MOC_INCLUDE("island/views/dictation/island_dictation_view_model.h")
    Q_PROPERTY(
        korvane::IslandDownloadActivityModel* downloadActivity READ downloadActivity CONSTANT)
    Q_MOC_INCLUDE("island/views/downloads/island_download_activity_model.h")
    Q_PROPERTY(korvane::IslandRecordingCardViewModel* recordingCard READ recordingCard CONSTANT)
    Q_MOC_INCLUDE("island/views/record/island_recording_card_view_model.h")
    Q_PROPERTY(korvane::IslandMeetingSoonModel* meetingSoon READ meetingSoon CONSTANT)
    Q_MOC_INCLUDE("island/views/meetings/prompt/island_meeting_soon_model.h")
    Q_PROPERTY(korvane::IslandAssistantViewModel* assistant READ assistant CONSTANT)
    Q_MOC_INCLUDE("island/views/assistant/island_assistant_view_model.h")
    Q_PROPERTY(double stripHeight READ stripHeight CONSTANT)
    // The height of a wide dictation's badge row, beyond the strip's row; 0: none.
    Q_PROPERTY(double badgeRow READ badgeRow NOTIFY lookChanged)
    // Whether a screen reader reads the strip: not while the island shows over it, with a strip
    // of its own under the same name.
    Q_PROPERTY(bool stripRead READ stripRead NOTIFY lookChanged)
    // Around a drawn housing the middle of the strip is the housing: the strip keeps to its ends.
    Q_PROPERTY(bool stripLeading READ stripLeading CONSTANT)
    Q_PROPERTY(int springDuration READ springDuration CONSTANT)
    Q_PROPERTY(QEasingCurve springEasing READ springEasing CONSTANT)

public:
    // What the drawn ridud carries: the island's activity and whether the island is at the free
    // position (where it carries nothing). Empty functions: at rest. `islandOpen`: the island
    // shows over the drawn ridud, whose strip is then hidden under it (empty: never).
    struct Activity {
        std::function<IslandActivity()> read;
        std::function<bool()> freePosition;
        std::function<bool()> islandOpen = {};
    };

    IslandStandInRidudViewModel(const IslandMetrics& metrics, Activity activity,
                                QObject* parent = nullptr);
    ~IslandStandInRidudViewModel() override;

    // The song strip's model: with one the drawn ridud shows the song strip itself. The other
    // carriers below are given before the view is made.
    void carrySongs(std::unique_ptr<IslandSongStripModel> song);
    // The strips of a locked keyboard and of a muted microphone: with them the drawn ridud shows
    // those strips themselves. Given before the view is made.
    void carryKeyboardLock(std::unique_ptr<IslandKeyboardLockStripModel> strip);
    void carryMicrophone(std::unique_ptr<IslandMicrophoneStripModel> strip);
    // The timer: the drawn ridud shows its strip, the ring and the time left, over a view model
    // of its own that ticks on `scheduler`. Both outlive the view model.
    void carryTimer(TimerService& timer, Scheduler& scheduler);
    // The stopwatch likewise: its strip with the time so far. Both outlive the view model.
    void carryStopwatch(StopwatchService& stopwatch, Scheduler& scheduler);
    // A screenshot's countdown likewise: its strip with the seconds left.
    void carryScreenshot(ScreenshotService& screenshot, Scheduler& scheduler);
    // A dictation: its strip (the voice bars and the time so far, the thinking dots, the tick)
    // and a wide one's badge row, over a view model of its own on `indicator` and `sources`.
    // All outlive the view model.
    void carryDictation(DictationIndicator& indicator, IslandDictationSources sources,
                        Scheduler& scheduler);
    // The downloads in progress: their ring and amount. The service outlives the view model.
    void carryDownloads(DownloadsService& downloads);
    // A screen recording: its countdown, then its clock. Both outlive the view model.
    void carryRecording(ScreenRecordingService& recorder, Scheduler& scheduler, bool reduceMotion);
    // A meeting soon: its symbol and the minutes left, then the blinking dot as it begins. The
    // drawn ridud's strip presses nothing, so its model sends no requests. Both outlive the view
    // model.
    void carryMeetingSoon(MeetingSoonService& meetings, Scheduler& scheduler, bool reduceMotion);
    // The listening assistant: the leading mode's symbol with the recording dot and the time
    // since listening began. Both outlive the view model.
    void carryAssistant(IslandAssistantGlance& assistant, Scheduler& scheduler, bool reduceMotion);

    // Reads the activity again; call after every change of what it reads.
    void refresh();
    // Keeps the subscriptions that call refresh() for the view model's life.
    void keepSubscriptions(std::vector<Subscription> subscriptions);

    double windowWidth() const { return window_.width; }
    double windowHeight() const { return window_.height; }
    bool attachedAtTop() const { return metrics_.edge == IslandEdge::top; }
    double islandWidth() const { return look_.body.width; }
    double islandHeight() const { return look_.body.height; }
    double ear() const { return look_.outline.ear; }
    double attachedRadius() const { return look_.outline.topRadius; }
    double freeRadius() const { return look_.outline.bottomRadius; }
    bool stripShown() const { return look_.strip.has_value(); }
    bool stripRead() const { return stripShown() && !covered_; }
    QString stripSymbol() const;
    QUrl stripSource() const;
    IslandSongStripModel* song() const { return song_.get(); }
    IslandKeyboardLockStripModel* keyboardLockStrip() const { return keyboardLockStrip_.get(); }
    IslandMicrophoneStripModel* microphoneStrip() const { return microphoneStrip_.get(); }
    IslandTimerViewModel* timer() const;
    IslandStopwatchViewModel* stopwatch() const;
    IslandScreenshotCardViewModel* screenshotCard() const;
    IslandDictationViewModel* dictation() const;
    IslandDownloadActivityModel* downloadActivity() const { return downloadActivity_.get(); }
    IslandRecordingCardViewModel* recordingCard() const;
    IslandMeetingSoonModel* meetingSoon() const { return meetingSoon_.get(); }
    IslandAssistantViewModel* assistant() const;
    double stripHeight() const { return metrics_.compactSize.height; }
    double badgeRow() const;
    bool stripLeading() const { return metrics_.isRidudAtTop(); }
    int springDuration() const;
    QEasingCurve springEasing() const;

signals:
    void lookChanged();

private:
    IslandStandInLook currentLook() const;

    IslandMetrics metrics_;
    Size window_;
    Activity activity_;
    IslandStandInLook look_;
    bool covered_ = false;
    std::vector<Subscription> subscriptions_;
    std::unique_ptr<IslandSongStripModel> song_;
    std::unique_ptr<IslandKeyboardLockStripModel> keyboardLockStrip_;
    std::unique_ptr<IslandMicrophoneStripModel> microphoneStrip_;
    // A strip's view model with the island model and actions it is made over.
    template <class View>
    struct Carried;
    std::unique_ptr<Carried<IslandTimerViewModel>> timer_;
    std::unique_ptr<Carried<IslandStopwatchViewModel>> stopwatch_;
    std::unique_ptr<Carried<IslandScreenshotCardViewModel>> screenshot_;
    std::unique_ptr<Carried<IslandDictationViewModel>> dictation_;
    std::unique_ptr<IslandDownloadActivityModel> downloadActivity_;
    std::unique_ptr<Carried<IslandRecordingCardViewModel>> recording_;
    std::unique_ptr<IslandMeetingSoonModel> meetingSoon_;
    std::unique_ptr<Carried<IslandAssistantViewModel>> assistant_;
};

}  // namespace korvane
