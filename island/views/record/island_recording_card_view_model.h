#pragma once

// IslandRecordingCardViewModel: the island's recording card, recording peek and recording strip
// as QML sees them, over the recording service, the island model and the settings. Which content
// shows (the controls, the saving row, the saved recording, the failure, the GIF, nothing); the
// controls' clock, status word, audio symbols, target line and Pause or Resume, drawn again once
// per elapsed second; the failure's texts; the saved recording's summary, folder line, GIF button
// and poster; the GIF's name and picture; the strip's countdown (four times a second) or clock
// and dot; whether the card shows (a recording or a preview, the record menu closed) and whether a
// click beside it dismisses the preview; the island's toast. The buttons go through the island's
// recording actions. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "capture/recording/screen_recording_service.h"
#include "core/observable.h"
#include "island/layout/cards/island_recording_card.h"
#include "island/views/drag/island_drag_offer.h"

namespace korvane {

class AppSettings;
class IslandActionsObject;
class IslandModel;

class IslandRecordingCardViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
public:
    // What the card shows, as QML compares it (IslandRecordingCardViewModel.Controls, ...): the
    // cases of IslandRecordingContentKind in their order.
    enum Content { Empty, Controls, Saving, Result, Failure, Gif };
    Q_ENUM(Content)

private:
    Q_PROPERTY(Content content READ content NOTIFY lookChanged)
    Q_PROPERTY(bool cardShown READ cardShown NOTIFY lookChanged)
    // A click beside the card dismisses the preview (never during a recording).
    Q_PROPERTY(bool hasBackdrop READ hasBackdrop NOTIFY lookChanged)
    // The controls.
    Q_PROPERTY(bool paused READ paused NOTIFY lookChanged)
    Q_PROPERTY(QString clock READ clock NOTIFY lookChanged)
    Q_PROPERTY(QString statusWord READ statusWord NOTIFY lookChanged)
    Q_PROPERTY(QString microphoneSymbol READ microphoneSymbol NOTIFY lookChanged)
    Q_PROPERTY(QString microphoneHelp READ microphoneHelp NOTIFY lookChanged)
    Q_PROPERTY(QString systemAudioSymbol READ systemAudioSymbol NOTIFY lookChanged)
    Q_PROPERTY(QString systemAudioHelp READ systemAudioHelp NOTIFY lookChanged)
    Q_PROPERTY(QString targetSymbol READ targetSymbol NOTIFY lookChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY lookChanged)
    Q_PROPERTY(QString pauseTitle READ pauseTitle NOTIFY lookChanged)
    Q_PROPERTY(QString pauseSymbol READ pauseSymbol NOTIFY lookChanged)
    // The failure.
    Q_PROPERTY(QString failureSymbol READ failureSymbol NOTIFY lookChanged)
    Q_PROPERTY(QString failureTitle READ failureTitle NOTIFY lookChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY lookChanged)
    Q_PROPERTY(bool offersPrivacySettings READ offersPrivacySettings NOTIFY lookChanged)
    Q_PROPERTY(bool offersFolderSettings READ offersFolderSettings NOTIFY lookChanged)
    Q_PROPERTY(bool offersFolder READ offersFolder NOTIFY lookChanged)
    // The saved recording.
    Q_PROPERTY(QString summary READ summary NOTIFY lookChanged)
    Q_PROPERTY(QString folderName READ folderName NOTIFY lookChanged)
    Q_PROPERTY(QString folderHelp READ folderHelp NOTIFY lookChanged)
    Q_PROPERTY(bool offersGif READ offersGif NOTIFY lookChanged)
    Q_PROPERTY(QString gifSymbol READ gifSymbol NOTIFY lookChanged)
    // The poster of the saved recording, or the GIF's picture; null: the placeholder.
    Q_PROPERTY(QImage poster READ poster NOTIFY lookChanged)
    // The GIF's file name.
    Q_PROPERTY(QString gifName READ gifName NOTIFY lookChanged)
    // The strip.
    Q_PROPERTY(bool stripShown READ stripShown NOTIFY lookChanged)
    Q_PROPERTY(bool stripCountdown READ stripCountdown NOTIFY lookChanged)
    Q_PROPERTY(bool stripPaused READ stripPaused NOTIFY lookChanged)
    Q_PROPERTY(QString stripSymbol READ stripSymbol NOTIFY lookChanged)
    Q_PROPERTY(double stripSymbolSize READ stripSymbolSize NOTIFY lookChanged)
    Q_PROPERTY(bool dotLit READ dotLit NOTIFY lookChanged)
    Q_PROPERTY(QString stripText READ stripText NOTIFY lookChanged)
    Q_PROPERTY(double stripHeight READ stripHeight NOTIFY lookChanged)
    // The island's toast; empty: none.
    Q_PROPERTY(QString toast READ toast NOTIFY lookChanged)

public:
    // The window or screen a target names (the owning application, the screen's name); none
    // when it cannot be told.
    using DescribeTarget = std::function<std::optional<std::string>(const ScreenRecordingTarget&)>;

    // The model, the actions and (when given) the service and the settings outlive the view
    // model. Without a service nothing shows.
    IslandRecordingCardViewModel(IslandModel& model, ScreenRecordingService* recorder,
                                 AppSettings* settings, IslandActionsObject& actions,
                                 bool reduceMotion, DescribeTarget describe = {},
                                 QObject* parent = nullptr);
    ~IslandRecordingCardViewModel() override;

    Content content() const;
    bool cardShown() const;
    bool hasBackdrop() const;
    bool paused() const { return controls_.paused; }
    QString clock() const;
    QString statusWord() const;
    QString microphoneSymbol() const;
    QString microphoneHelp() const;
    QString systemAudioSymbol() const;
    QString systemAudioHelp() const;
    QString targetSymbol() const;
    QString caption() const;
    QString pauseTitle() const;
    QString pauseSymbol() const;
    QString failureSymbol() const;
    QString failureTitle() const;
    QString failureMessage() const;
    bool offersPrivacySettings() const { return failure_.offersPrivacySettings; }
    bool offersFolderSettings() const { return failure_.offersFolderSettings; }
    bool offersFolder() const { return failure_.offersFolder; }
    QString summary() const;
    QString folderName() const;
    QString folderHelp() const;
    bool offersGif() const { return result_.offersGif; }
    QString gifSymbol() const;
    QImage poster() const { return poster_; }
    QString gifName() const;
    bool stripShown() const { return strip_.has_value(); }
    bool stripCountdown() const { return strip_ && strip_->countdown; }
    bool stripPaused() const { return strip_ && strip_->paused; }
    QString stripSymbol() const;
    double stripSymbolSize() const { return strip_ ? strip_->symbolSize : 0; }
    bool dotLit() const { return !strip_ || strip_->dotLit; }
    QString stripText() const;
    double stripHeight() const;
    QString toast() const;

    IslandRecordingContentKind contentKind() const { return kind_; }

    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void discard();
    Q_INVOKABLE void dismiss();
    // The failure's ways on, each only while a failure offering it shows.
    Q_INVOKABLE void openPrivacySettings();
    Q_INVOKABLE void openFolderSettings();
    Q_INVOKABLE void showFolder();
    // `how`: "copy", "showInFinder", "open", "gif" or "delete", for the saved recording or, with
    // `gif`, for the GIF.
    Q_INVOKABLE void use(const QString& how, bool gif);
    Q_INVOKABLE void dragBegan();
    Q_INVOKABLE void dragEnded(bool accepted);
    // The poster's drag at (x, y): the file while it still exists, else nothing to drag.
    Q_INVOKABLE korvane::IslandDragOffer posterOffer(double x, double y, bool gif) const;

signals:
    void lookChanged();

private:
    void follow();
    void redraw();
    void schedule();
    std::optional<std::filesystem::path> fileOf(bool gif) const;

    IslandModel& model_;
    ScreenRecordingService* recorder_;
    AppSettings* settings_;
    IslandActionsObject& actions_;
    bool reduceMotion_;
    DescribeTarget describe_;
    // The detail of the target it was last asked for: the desktop is read once per recording, not
    // at every redraw of its clock.
    std::optional<ScreenRecordingTarget> describedTarget_;
    std::optional<std::string> targetDetail_;
    IslandRecordingContentKind kind_ = IslandRecordingContentKind::empty;
    IslandRecordingControlsLook controls_;
    IslandRecordingFailureLook failure_;
    IslandRecordingResultLook result_;
    std::optional<IslandRecordingStripLook> strip_;
    QImage poster_;
    // The GIF whose picture poster_ holds.
    std::optional<std::filesystem::path> posterGif_;
    std::optional<ScreenRecordingService::Status::Kind> scheduledFor_;
    Subscription redrawTimer_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
