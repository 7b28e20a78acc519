#pragma once

// GeneralSettingsViewModel: the General pane of the settings window: the interface language,
// starting Korvane at login, the program's version and the system permissions it needs, each with
// its live state and, while it does not work, a way to ask for it or look again. Korvane has no
// updater of its own (its updates come with the system's packages), so the pane offers no update
// switches or check: the keys earlier versions stored them under stay in the defaults as they were.
// The page stores nothing itself: the switch is the launchAtLogin setting, whose every change
// registers or removes the login item; the states are read from the desktop at refresh(), which
// runs when the page is shown, when the program becomes the active one again, from the header's
// refresh button, and twice after a request (at once and 0.6 s later). A refresh also sets the
// switch to the login item's real state, so that a change made outside (or a registration that
// failed) shows. Main thread; everything it is given outlives it.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/observable.h"
#include "tools/system/app_permission.h"

namespace korvane {

class AppSettings;
class Scheduler;
namespace platform {
class DefaultsDomain;
class LoginItem;
class Workspace;
}  // namespace platform

// One permission row: its case name, title and detail, the state's label and look
// (GeneralSettingsViewModel.Granted, ...), whether its button is offered, with its text and spoken
// name ("Grant", "Grant Microphone" while the user has not given it; "Check", "Check System
// Audio" while Korvane has not looked; "Try Again", "Try Accessibility Again" while what it needs
// is missing), and what it needs on this desktop where that is something to know: what gives it
// (the X11 session, a notification server on the session bus, PulseAudio's monitor of the
// output, the calendars' folder), or what is missing (nothing on this desktop asks the user, so a
// refusal means something it needs is not there).
struct PermissionRowData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString permission MEMBER permission)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel)
    Q_PROPERTY(int statusLook MEMBER statusLook)
    Q_PROPERTY(bool offersGrant MEMBER offersGrant)
    Q_PROPERTY(QString grantTitle MEMBER grantTitle)
    Q_PROPERTY(QString grantName MEMBER grantName)
    Q_PROPERTY(QString note MEMBER note)

public:
    QString permission;
    QString title;
    QString detail;
    QString statusLabel;
    int statusLook = 0;
    bool offersGrant = false;
    QString grantTitle;
    QString grantName;
    QString note;

    bool operator==(const PermissionRowData&) const = default;
};

struct GeneralSettingsEnvironment {
    AppSettings& settings;
    platform::LoginItem& loginItem;
    AppPermissions permissions;
    // The main queue (the second refresh after a request).
    Scheduler& mainQueue;
    // After the accessibility permission was asked for: the global shortcuts start as soon as
    // it is given. Empty: nothing.
    std::function<void()> startShortcuts = {};
    // The folder the calendars are read from, as the Calendar row names it ("~/.local/share/
    // calendars"); empty: the row names none.
    std::string calendarFolder = {};
    // The program's own defaults domain, where the interface language is chosen, and what opens
    // a new copy of the program in it; without them the page offers no language.
    platform::DefaultsDomain* languageDefaults = nullptr;
    platform::Workspace* workspace = nullptr;
};

class GeneralSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY changed)
    Q_PROPERTY(QList<korvane::PermissionRowData> permissions READ permissions NOTIFY changed)
    Q_PROPERTY(bool offersLanguage READ offersLanguage CONSTANT)
    Q_PROPERTY(QStringList languages READ languages CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex WRITE setLanguageIndex NOTIFY changed)
    Q_PROPERTY(bool confirmingRelaunch READ confirmingRelaunch NOTIFY changed)
    Q_PROPERTY(QString relaunchMessage READ relaunchMessage NOTIFY changed)
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    // The looks of a permission's state, as QML compares them.
    enum StatusLook { Granted, Denied, NotGranted };
    Q_ENUM(StatusLook)

    explicit GeneralSettingsViewModel(GeneralSettingsEnvironment environment,
                                      QObject* parent = nullptr);
    ~GeneralSettingsViewModel() override;

    bool launchAtLogin() const;
    void setLaunchAtLogin(bool on);
    QList<PermissionRowData> permissions() const;

    // The interface language: the twelve choices by their own names, the stored one, and the
    // question whether to relaunch now that a new one was picked.
    bool offersLanguage() const { return env_.languageDefaults && env_.workspace; }
    QStringList languages() const;
    int languageIndex() const;
    void setLanguageIndex(int index);
    bool confirmingRelaunch() const { return confirmingRelaunch_; }
    // "Korvane will reopen in Deutsch."
    QString relaunchMessage() const;
    // "Relaunch Now": a new copy in the chosen language, which ends this one as it starts.
    Q_INVOKABLE void relaunchNow();
    // "Later": the choice stays stored and takes effect at the next start.
    Q_INVOKABLE void relaunchLater();

    // The program's version; "—" when it has none.
    QString version() const;

    // Reads every permission's state and the login item's again.
    Q_INVOKABLE void refresh();
    // A row's button ("Grant", "Check" or "Try Again"), by the permission's case name: asks for
    // the permission in its own way, then reads the rows again; a name of no permission does
    // nothing.
    Q_INVOKABLE void grant(const QString& permission);

Q_SIGNALS:
    void changed();

private:
    GeneralSettingsEnvironment env_;
    // Empty until the first refresh: every row reads as not determined until then.
    std::map<AppPermission, PermissionStatus> statuses_;
    std::vector<Subscription> watches_;
    Subscription secondRefresh_;
    bool confirmingRelaunch_ = false;
    std::shared_ptr<GeneralSettingsViewModel*> self_;
};

}  // namespace korvane
