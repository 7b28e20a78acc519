#pragma once

// IslandDictationViewModel: the island's dictation surfaces as QML sees them (the Dictate button,
// the compact strip, the badge and the peek), over the dictation indicator's phase and style, the
// microphone's mute state, the recorder's level (for the voice bars) and the island's page. The
// surfaces only observe; every request goes through the island's actions (toggle, stop, cancel,
// quickControls), which the island controller carries out. The button swallows the click that
// ends a long press, however long it lasted, and a click less than a second after the press opened
// Quick Controls. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "core/time/clock.h"
#include "island/actions/island_page_actions.h"
#include "island/layout/buttons/island_hold_click.h"

namespace korvane {

class DictationIndicator;
class IslandActionsObject;
class IslandModel;
class IslandVoiceLevel;
class MicrophoneService;
struct IslandDictationStripRow;

// What the surfaces read besides the indicator; each outlives the view model.
struct IslandDictationSources {
    // None: the microphone is never shown muted.
    MicrophoneService* microphone = nullptr;
    // The recorder's level; none: the bars stand as in silence.
    Observable<float>* level = nullptr;
};

class IslandDictationViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's view model")
public:
    // The Dictate button's mark and disc, as QML compares them (IslandDictationViewModel.Bars,
    // IslandDictationViewModel.Tint, ...).
    enum ButtonMark { Waveform, Bars, Dots, Checkmark };
    Q_ENUM(ButtonMark)
    enum ButtonFill { Clear, White, Tint };
    Q_ENUM(ButtonFill)
    // The dictation's phase, as QML compares it (IslandDictationViewModel.Recording, ...).
    enum Phase { Idle, Recording, Processing, Succeeded };
    Q_ENUM(Phase)
    // The badge's kind, as QML compares it (IslandDictationViewModel.Muted, ...).
    enum BadgeKind { Plain, Muted, Reminder, Editing };
    Q_ENUM(BadgeKind)
    // The strip's marks before and after its middle, as QML compares them
    // (IslandDictationViewModel.LeadingBars, IslandDictationViewModel.TrailingGlobe, ...).
    enum StripLeading {
        LeadingNone,
        LeadingMutedMicrophone,
        LeadingBars,
        LeadingDots,
        LeadingCheckmark
    };
    Q_ENUM(StripLeading)
    enum StripTrailing { TrailingNone, TrailingElapsed, TrailingGlobe, TrailingSparkles };
    Q_ENUM(StripTrailing)

private:
    Q_MOC_INCLUDE("island/views/strip/island_voice_level.h")
    // Rises on every change, for bindings over strip().
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(bool idle READ idle NOTIFY changed)
    Q_PROPERTY(QDateTime since READ since NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(korvane::IslandVoiceLevel* recorder READ recorder CONSTANT)
    // The Dictate button: its mark, disc, black symbol, selected, help and accessibility value.
    Q_PROPERTY(ButtonMark buttonMark READ buttonMark NOTIFY changed)
    Q_PROPERTY(ButtonFill buttonFill READ buttonFill NOTIFY changed)
    Q_PROPERTY(bool buttonBlack READ buttonBlack NOTIFY changed)
    Q_PROPERTY(bool buttonSelected READ buttonSelected NOTIFY changed)
    Q_PROPERTY(QString buttonHelp READ buttonHelp NOTIFY changed)
    Q_PROPERTY(QString buttonValue READ buttonValue NOTIFY changed)
    // The badge: its kind, symbol, source label and text.
    Q_PROPERTY(BadgeKind badgeKind READ badgeKind NOTIFY changed)
    Q_PROPERTY(QString badgeSymbol READ badgeSymbol NOTIFY changed)
    Q_PROPERTY(QString badgeSource READ badgeSource NOTIFY changed)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed)

public:
    // The model, indicator and actions outlive the view model.
    IslandDictationViewModel(IslandModel& model, DictationIndicator& indicator,
                             IslandActionsObject& actions, IslandDictationSources sources = {},
                             QObject* parent = nullptr);
    ~IslandDictationViewModel() override;

    int revision() const { return revision_; }
    Phase phase() const;
    bool idle() const;
    QDateTime since() const;
    QColor tint() const;
    bool muted() const;
    QString title() const;
    IslandVoiceLevel* recorder() const { return recorder_.get(); }
    ButtonMark buttonMark() const;
    ButtonFill buttonFill() const;
    bool buttonBlack() const;
    bool buttonSelected() const;
    QString buttonHelp() const;
    QString buttonValue() const;
    BadgeKind badgeKind() const;
    QString badgeSymbol() const;
    QString badgeSource() const;
    QString badgeText() const;

    // The strip's main row at `height`.
    Q_INVOKABLE korvane::IslandDictationStripRow strip(double height) const;

    // The Dictate button: a click toggles dictation unless it ends a long press; a long press
    // opens Quick Controls. `released`: the pointer let the button go, just before the click that
    // release completes (none off the button).
    Q_INVOKABLE void click();
    Q_INVOKABLE void longPress();
    Q_INVOKABLE void released();
    // The peek's buttons, and the button's accessibility action.
    Q_INVOKABLE void stop() const;
    Q_INVOKABLE void cancel() const;
    Q_INVOKABLE void openQuickControls() const;

signals:
    void changed();

private:
    void send(IslandDictationAction action) const;

    IslandModel& model_;
    DictationIndicator& indicator_;
    IslandActionsObject& actions_;
    IslandDictationSources sources_;
    std::unique_ptr<IslandVoiceLevel> recorder_;
    IslandHoldClick longPressClick_;
    int revision_ = 0;
    std::vector<Subscription> watches_;
};

// The strip's main row: its leading mark with its size, its trailing mark with its size, and
// whether the badge stands in the row.
struct IslandDictationStripRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(korvane::IslandDictationViewModel::StripLeading leading MEMBER leading)
    Q_PROPERTY(double leadingSize MEMBER leadingSize)
    Q_PROPERTY(korvane::IslandDictationViewModel::StripTrailing trailing MEMBER trailing)
    Q_PROPERTY(double trailingSize MEMBER trailingSize)
    Q_PROPERTY(bool badgeInRow MEMBER badgeInRow)

public:
    IslandDictationViewModel::StripLeading leading = IslandDictationViewModel::LeadingNone;
    double leadingSize = 0;
    IslandDictationViewModel::StripTrailing trailing = IslandDictationViewModel::TrailingNone;
    double trailingSize = 0;
    bool badgeInRow = false;
};

}  // namespace korvane
