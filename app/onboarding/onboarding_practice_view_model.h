#pragma once

// OnboardingPracticeViewModel: the practice step of the first-run window (OnboardingPracticePage
// .qml). The user presses their own global shortcut; the dictation coordinator types into the
// page's editor, which is one of the program's own text items. The page only watches: its
// editor's text, the shared dictation indicator's phase, and the coordinator's notifications
// after a correction or a rewrite. An exercise is done once the editor holds non-blank text (for
// the dictation exercises) or the sample has been changed (for the selection ones), or when the
// coordinator says it corrected or rewrote the selection; done exercises keep their check mark.
// "Change Shortcut…" shows the current exercise's shortcut row, which records into its setting;
// the keys and the instruction follow every change of the four shortcuts.
// Main thread; everything the environment names outlives the view model.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/onboarding/onboarding_exercise.h"
#include "app/onboarding/onboarding_setup_item.h"
#include "app/settings_window/shortcuts/shortcut_capture.h"
#include "app/settings_window/shortcuts/shortcut_row_maker.h"
#include "app/settings_window/shortcuts/shortcut_row_model.h"
#include "core/observable.h"
#include "dictation/indicator/dictation_indicator.h"
#include "island/views/strip/island_voice_level.h"

namespace korvane {
class AppSettings;
class KeyedListModel;
class NotificationCenter;
}  // namespace korvane

namespace korvane::app {

// One exercise chip.
struct OnboardingExerciseChipData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(int tint MEMBER tint)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool current MEMBER current)
    Q_PROPERTY(bool practiced MEMBER practiced)

public:
    QString id;
    QString symbol;
    int tint = 0;
    QString title;
    bool current = false;
    bool practiced = false;

    bool operator==(const OnboardingExerciseChipData&) const = default;
};

struct OnboardingPracticeEnvironment {
    AppSettings& settings;
    Observable<DictationIndicator::Phase>& phase;
    // The recorder's input level, which the voice bars follow while listening; none: the bars
    // stand as in silence.
    Observable<float>* level = nullptr;
    // The coordinator's notifications after a selection action; none: not heard.
    NotificationCenter* notifications = nullptr;
    std::function<bool()> aiReady;
    std::function<OnboardingSetupItem()> aiItem;
    // The AI row's button.
    std::function<void()> performAI;
    // The keys the shortcut editor records through; none: no editor is offered.
    std::optional<ShortcutCaptureEnvironment> shortcutCapture;
};

class OnboardingPracticeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the onboarding window")

    Q_PROPERTY(QList<korvane::app::OnboardingExerciseChipData> chips READ chips NOTIFY changed)
    // The same chips as a model, each named by its exercise's id: a chip keeps its delegate while
    // its exercise is offered, so that its check mark comes in as the exercise is done.
    Q_MOC_INCLUDE("ui/keyed_list_model.h")
    Q_PROPERTY(korvane::KeyedListModel* chipModel READ chipModel CONSTANT)
    Q_PROPERTY(int tint READ tint NOTIFY changed)
    Q_PROPERTY(QStringList keycaps READ keycaps NOTIFY changed)
    // The shortcut as running text ("Right Ctrl Hold"): what its caps read as.
    Q_PROPERTY(QString keysText READ keysText NOTIFY changed)
    Q_PROPERTY(QString instruction READ instruction NOTIFY changed)
    Q_PROPERTY(int status READ status NOTIFY changed)
    // The level the voice bars follow while the status is Listening; none: silence.
    Q_PROPERTY(korvane::IslandVoiceLevel* recorder READ recorder CONSTANT)
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(bool done READ done NOTIFY changed)
    Q_PROPERTY(QString doneMessage READ doneMessage NOTIFY changed)
    Q_PROPERTY(bool tryAgainShown READ tryAgainShown NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool showsLanguage READ showsLanguage NOTIFY changed)
    Q_PROPERTY(QStringList languages READ languages CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex WRITE setLanguageIndex NOTIFY changed)
    Q_PROPERTY(QString aiNote READ aiNote NOTIFY changed)
    Q_PROPERTY(QString aiActionTitle READ aiActionTitle NOTIFY changed)
    Q_PROPERTY(bool aiWorking READ aiWorking NOTIFY changed)
    Q_PROPERTY(double aiFraction READ aiFraction NOTIFY changed)
    // The current exercise's shortcut row for "Change Shortcut…"; none without a way to record.
    Q_PROPERTY(korvane::ShortcutRowModel* shortcutEditor READ shortcutEditor NOTIFY editorChanged)

public:
    // What the dictation is doing, as the key row shows it.
    enum Status { Quiet, Listening, Working };
    Q_ENUM(Status)

    explicit OnboardingPracticeViewModel(OnboardingPracticeEnvironment environment,
                                         QObject* parent = nullptr);

    OnboardingExercise exercise() const { return exercise_; }
    const std::set<OnboardingExercise>& practiced() const { return practiced_; }

    QList<OnboardingExerciseChipData> chips() const;
    KeyedListModel* chipModel() const { return chipModel_; }
    int tint() const;
    QStringList keycaps() const;
    QString keysText() const;
    QString instruction() const;
    int status() const;
    IslandVoiceLevel* recorder() const { return recorder_.get(); }
    bool available() const;
    bool done() const;
    QString doneMessage() const;
    bool tryAgainShown() const;
    QString text() const { return text_; }
    void setText(const QString& text);
    bool showsLanguage() const { return exercise_ == OnboardingExercise::translate; }
    QStringList languages() const;
    int languageIndex() const;
    void setLanguageIndex(int index);
    QString aiNote() const;
    QString aiActionTitle() const;
    bool aiWorking() const;
    double aiFraction() const;
    ShortcutRowModel* shortcutEditor() const { return editor_.get(); }

    // The page was shown: the editor starts over from the exercise's sample.
    Q_INVOKABLE void shown();
    // A chip: the exercise of that name; another name does nothing.
    Q_INVOKABLE void choose(const QString& id);
    // "Try Again": the sample again, selected and focused.
    Q_INVOKABLE void tryAgain();
    Q_INVOKABLE void performAI();
    // Something the shortcuts or the models changed: the page is drawn again.
    void refresh();

Q_SIGNALS:
    void changed();
    void textChanged();
    // The editor is to show `text`, select it all when it is a sample, and take the focus.
    void resetRequested(bool selectAll);
    void editorChanged();

private:
    void reset();
    // The editor of the current exercise's shortcut, in place of the previous one.
    void makeEditor();
    void noteDone(bool wasDone);

    OnboardingPracticeEnvironment env_;
    OnboardingExercise exercise_ = OnboardingExercise::dictate;
    std::set<OnboardingExercise> practiced_;
    QString text_;
    bool signalled_ = false;
    bool lastAIReady_ = false;
    std::optional<ShortcutRowMaker> rows_;
    std::unique_ptr<ShortcutRowModel> editor_;
    std::unique_ptr<IslandVoiceLevel> recorder_;
    KeyedListModel* chipModel_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane::app
