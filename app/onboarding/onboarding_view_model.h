#pragma once

// OnboardingViewModel: the first-run window (OnboardingView.qml): its eight steps behind Back,
// Skip Tour and Continue, the progress capsules, and the set-up step's rows. It stores only the
// step ("onboardingStep", at every change, so a window closed early opens again there) and, on
// finishing, "onboardingCompleted" and "showOnboardingAtStartup"; everything else it changes
// belongs to the settings and services its rows act on.
//
// Permission statuses are read again when the window opens, when the program becomes the active
// one, once a second on the set-up step, and twice after a request (at once and 0.6 s later);
// a read that finds nothing changed tells the view nothing. Main thread; everything the
// environment names outlives the view model.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/onboarding/onboarding_navigation.h"
#include "app/onboarding/onboarding_practice_view_model.h"
#include "app/onboarding/onboarding_setup_item.h"
#include "app/onboarding/onboarding_tour_view_model.h"
#include "core/observable.h"
#include "tools/system/app_permission.h"
#include "tools/system/permission_status_board.h"

namespace korvane {
class AppSettings;
class NotificationCenter;
class Scheduler;
struct ASRModel;
struct PolishModel;
namespace platform {
class LoginItem;
}
}  // namespace korvane

namespace korvane::app {

// One set-up row as the view draws it (OnboardingSetupRow.qml).
struct OnboardingSetupRowData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(int tint MEMBER tint)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString failure MEMBER failure)
    Q_PROPERTY(int state MEMBER state)
    Q_PROPERTY(bool determinate MEMBER determinate)
    Q_PROPERTY(double fraction MEMBER fraction)
    Q_PROPERTY(QString actionTitle MEMBER actionTitle)
    Q_PROPERTY(bool actionProminent MEMBER actionProminent)

public:
    QString id;
    QString symbol;
    // An OnboardingTint.
    int tint = 0;
    QString title;
    QString detail;
    // Empty: none shown.
    QString tag;
    QString note;
    // Why the row needs attention, under the detail; empty: nothing failed.
    QString failure;
    // An OnboardingViewModel::RowState.
    int state = 0;
    bool determinate = false;
    double fraction = 0;
    // Empty: no button.
    QString actionTitle;
    bool actionProminent = false;

    bool operator==(const OnboardingSetupRowData&) const = default;
};

// One key of the ready step's sheet: the key ("Right Ctrl") and, per action on it, its mode badge
// ("Hold", "×2") and title.
struct OnboardingKeyRowData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QStringList badges MEMBER badges)
    Q_PROPERTY(QStringList titles MEMBER titles)

public:
    QString key;
    QStringList badges;
    QStringList titles;

    bool operator==(const OnboardingKeyRowData&) const = default;
};

// One key combination of the sheet: its key caps ("Ctrl", "Alt", "I"), what they read as
// ("Ctrl+Alt+I") and the action's title.
struct OnboardingComboData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QStringList keycaps MEMBER keycaps)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString title MEMBER title)

public:
    QStringList keycaps;
    QString text;
    QString title;

    bool operator==(const OnboardingComboData&) const = default;
};

struct OnboardingEnvironment {
    AppSettings& settings;
    Scheduler& mainQueue;
    AppPermissions permissions;
    platform::LoginItem& loginItem;
    // The speech models' states by catalogue id, and a download that selects the model once done.
    Observable<std::map<std::string, ModelDownloadState>>& speechModelStates;
    std::function<void(const ASRModel&)> downloadSpeechModel;
    // Reads the speech models' states from the disk again (entering the set-up step).
    std::function<void()> refreshSpeechModels;
    // The AI (polish) models' states by id, the model the settings select, whether a language
    // model can run (the local one or a remote engine), and a download of the selected one.
    Observable<std::map<std::string, ModelDownloadState>>& polishModelStates;
    std::function<PolishModel()> selectedPolishModel;
    std::function<bool()> aiReady;
    std::function<void()> downloadAIModel;
    // After accessibility was asked for: the global shortcuts start as soon as it is given.
    std::function<void()> requestShortcutAccess;
    // Whether the desktop has a settings page for a permission, and opens it.
    std::function<bool(AppPermission)> hasSettingsPage;
    std::function<void(AppPermission)> openSettings;
    // The shared dictation indicator's phase and the coordinator's notifications, which the
    // practice step follows.
    Observable<DictationIndicator::Phase>& dictationPhase;
    NotificationCenter* notifications = nullptr;
    // The recorder's input level, for the practice step's voice bars; none: they stand still.
    Observable<float>* dictationLevel = nullptr;
    // The keys the practice step's shortcut editor records through; none: no editor.
    std::optional<ShortcutCaptureEnvironment> shortcutCapture;
    // The desktop asks for less motion: pages cross-fade instead of sliding, films stand still.
    bool reduceMotion = false;
    // The desktop asks for dark colours: the window and its films draw dark. `dark` is how the
    // window opens; `followDark`, when set, calls its callback with every scheme the desktop
    // states from then on (at once too), until the token goes.
    bool dark = false;
    std::function<Subscription(std::function<void(bool dark)>)> followDark;
    // The build's island features, which the films and the welcome page's strips follow; none
    // reads the features of a build without song recognition.
    std::function<IslandFeatures()> islandFeatures;
    // The island's presentation, which the island step watches for the island opening; none where
    // there is no island.
    Observable<IslandPresentation>* islandPresentation = nullptr;
};

class OnboardingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the onboarding window")

    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool forward READ forward NOTIFY forwardChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion CONSTANT)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(int page READ page NOTIFY stepChanged)
    Q_PROPERTY(QString pageSymbol READ pageSymbol NOTIFY stepChanged)
    Q_PROPERTY(int pageTint READ pageTint NOTIFY stepChanged)
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY stepChanged)
    Q_PROPERTY(QString pageSubtitle READ pageSubtitle NOTIFY changed)
    Q_PROPERTY(bool backShown READ backShown NOTIFY stepChanged)
    Q_PROPERTY(bool skipShown READ skipShown NOTIFY stepChanged)
    Q_PROPERTY(QString continueTitle READ continueTitle NOTIFY stepChanged)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)
    Q_PROPERTY(bool returnContinues READ returnContinues NOTIFY changed)
    Q_PROPERTY(QList<int> capsules READ capsules NOTIFY stepChanged)
    Q_PROPERTY(QString progressLabel READ progressLabel NOTIFY stepChanged)
    Q_PROPERTY(
        QList<korvane::app::OnboardingSetupRowData> requiredRows READ requiredRows NOTIFY changed)
    Q_PROPERTY(QList<korvane::app::OnboardingSetupRowData> modelRows READ modelRows NOTIFY changed)
    Q_PROPERTY(
        QList<korvane::app::OnboardingSetupRowData> optionalRows READ optionalRows NOTIFY changed)
    Q_PROPERTY(bool showsOptional READ showsOptional NOTIFY changed)
    Q_PROPERTY(QString blockedNote READ blockedNote NOTIFY changed)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY changed)
    Q_PROPERTY(QList<korvane::app::OnboardingKeyRowData> keyRows READ keyRows NOTIFY changed)
    Q_PROPERTY(QList<korvane::app::OnboardingComboData> combos READ combos NOTIFY changed)
    Q_PROPERTY(korvane::app::OnboardingPracticeViewModel* practice READ practice CONSTANT)
    Q_PROPERTY(korvane::app::OnboardingTourViewModel* tour READ tour CONSTANT)

public:
    // What the page area shows.
    enum Page { HeaderPage, WelcomePage, TourPage, SetupPage, PracticePage, ReadyPage };
    Q_ENUM(Page)
    // A progress capsule: the current step's (long), one before it, one after it.
    enum Capsule { CurrentCapsule, PassedCapsule, AheadCapsule };
    Q_ENUM(Capsule)
    // A set-up row's state, as the view compares it.
    enum RowState { Working, Needed, Done, Attention };
    Q_ENUM(RowState)

    // `finish` closes the window.
    OnboardingViewModel(OnboardingEnvironment environment, std::function<void()> finish,
                        QObject* parent = nullptr);
    ~OnboardingViewModel() override;

    int step() const { return rawValue(navigation_.step.get()); }
    OnboardingStep currentStep() const { return navigation_.step.get(); }
    bool forward() const { return navigation_.forward.get(); }
    bool reduceMotion() const { return env_.reduceMotion; }
    bool dark() const { return dark_; }
    int page() const;
    QString pageSymbol() const;
    int pageTint() const;
    QString pageTitle() const;
    QString pageSubtitle() const;

    bool backShown() const;
    bool skipShown() const;
    QString continueTitle() const;
    bool canContinue() const;
    bool returnContinues() const;
    QList<int> capsules() const;
    QString progressLabel() const;

    QList<OnboardingSetupRowData> requiredRows() const;
    QList<OnboardingSetupRowData> modelRows() const;
    QList<OnboardingSetupRowData> optionalRows() const;
    bool showsOptional() const { return showsOptional_; }
    // "Finish the steps above to continue." while the set-up step blocks; empty otherwise.
    QString blockedNote() const;

    // The ready step's switch: the launchAtLogin setting, which the login item follows.
    bool launchAtLogin() const;
    void setLaunchAtLogin(bool on);
    QList<OnboardingKeyRowData> keyRows() const;
    QList<OnboardingComboData> combos() const;
    OnboardingPracticeViewModel* practice() const { return practice_; }
    OnboardingTourViewModel* tour() const { return tour_; }

    // The set-up rows as values (the same the lists above are drawn from).
    std::vector<OnboardingSetupItem> setupItems(PermissionNeed need) const;
    OnboardingSetupItem speechModelItem() const;
    OnboardingSetupItem aiModelItem() const;

    // The window was shown: restores the stored step and reads the statuses.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void back();
    Q_INVOKABLE void skip();
    // Continue: the next step, or on `ready` the end of the onboarding.
    Q_INVOKABLE void next();
    // Return: Continue, where Return presses it and it is enabled.
    Q_INVOKABLE void pressReturn();
    // The button of the set-up row `id`; an id of no row with a button does nothing.
    Q_INVOKABLE void perform(const QString& id);
    Q_INVOKABLE void toggleOptional();
    // Reads every permission's status; tells the view only when one changed.
    Q_INVOKABLE void refreshStatuses();

    // Stores completion, picks the system speech model when none is chosen and it is there, and
    // closes the window.
    void finish();

Q_SIGNALS:
    void stepChanged();
    void forwardChanged();
    void darkChanged();
    void changed();

private:
    void stepArrived(OnboardingStep arrived);
    void readNotificationStanding();
    void request(AppPermission permission);
    // Whether the set-up step lists `permission`.
    bool listsPermission(AppPermission permission) const;
    ModelDownloadState speechModelState() const;
    QList<OnboardingSetupRowData> rows(const std::vector<OnboardingSetupItem>& items) const;

    OnboardingEnvironment env_;
    std::function<void()> finish_;
    OnboardingNavigation navigation_;
    PermissionStatusBoard statuses_;
    std::set<AppPermission> asked_;
    // A child: it lives as long as the window, so the exercise and the practised ones outlive
    // visits of the step.
    OnboardingPracticeViewModel* practice_ = nullptr;
    // A child too: each tour step's film selection outlives visits of the step.
    OnboardingTourViewModel* tour_ = nullptr;
    bool showsOptional_ = false;
    bool dark_ = false;
    std::vector<Subscription> watches_;
    Subscription setupPoll_;
    // The set-up step's reads share one connection to the sound server while the step shows.
    std::shared_ptr<void> setupReads_;
    std::vector<Subscription> secondReads_;
    std::shared_ptr<OnboardingViewModel*> self_;
};

// The row data of an item, as the view draws it.
OnboardingSetupRowData onboardingSetupRowData(const OnboardingSetupItem& item);

}  // namespace korvane::app
