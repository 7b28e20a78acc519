#include "app/settings_window/general/general_settings_view_model.h"

#include <fmt/format.h>

#include <QGuiApplication>
#include <chrono>
#include <string>
#include <utility>

#include "app/process/app_language.h"
#include "app/process/bundle_info.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "platform/files/defaults_store.h"
#include "platform/system/login_item.h"
#include "settings/app_settings.h"
#include "tools/system/login_item_switch.h"
#include "ui/text/qt_string.h"

namespace korvane {

namespace {

struct PermissionTexts {
    const char* title;
    const char* detail;
};

PermissionTexts permissionTexts(AppPermission permission) {
    switch (permission) {
        case AppPermission::microphone:
            return {localizable("GeneralSettings", "Microphone"),
                    localizable("GeneralSettings", "Required to record your voice.")};
        case AppPermission::accessibility:
            return {localizable("GeneralSettings", "Accessibility"),
                    localizable("GeneralSettings",
                                "Required for the global shortcut and to paste/type the result.")};
        case AppPermission::pasteboard:
            return {localizable("GeneralSettings", "Paste from Other Apps"),
                    localizable("GeneralSettings",
                                "Lets Korvane put your clipboard back after it pastes what you "
                                "said. Without it, your words stay on the clipboard.")};
        case AppPermission::systemAudio:
            return {localizable("GeneralSettings", "System Audio"),
                    localizable("GeneralSettings",
                                "Lets the AI Assistant and Meeting Notes hear the other people on "
                                "a call.")};
        case AppPermission::screenRecording:
            return {localizable("GeneralSettings", "Screen Recording"),
                    localizable("GeneralSettings",
                                "For screenshots and screen recordings from the Island, and for "
                                "showing the AI Assistant your screen.")};
        case AppPermission::calendar:
            return {localizable("GeneralSettings", "Calendar"),
                    localizable("GeneralSettings",
                                "Read-only. Links a recording to the meeting it belongs to, and "
                                "offers to record meetings before they start.")};
        case AppPermission::notifications:
            return {localizable("GeneralSettings", "Notifications"),
                    localizable("GeneralSettings",
                                "Lets a timer that ends while you're away show a banner. "
                                "Otherwise Korvane's notices wait quietly in the notification "
                                "list.")};
    }
    return {"", ""};
}

// How this desktop gives a permission, which asks the user for none of them, and so the words
// its row says.
enum class Giver {
    // The shortcuts, the typing and the screen: an X11 session gives them to every program, so
    // the row says whether this session does.
    session,
    // An input the sound server offers, connected or not.
    microphone,
    // What a service of the session gives, as Korvane last found it: a notification server on the
    // session bus, PulseAudio's monitor of the output. Until it was looked for, the row offers to.
    service,
    // The calendars' folder, which Korvane reads once the user lets it.
    calendars,
};

Giver giverOf(AppPermission permission) {
    switch (permission) {
        case AppPermission::accessibility:
        case AppPermission::pasteboard:
        case AppPermission::screenRecording: return Giver::session;
        case AppPermission::microphone: return Giver::microphone;
        case AppPermission::systemAudio:
        case AppPermission::notifications: return Giver::service;
        case AppPermission::calendar: return Giver::calendars;
    }
    return Giver::service;
}

// What gives the permission here while it works; empty where the label says it all.
std::string availableNote(AppPermission permission, const std::string& calendarFolder) {
    switch (permission) {
        case AppPermission::accessibility:
        case AppPermission::screenRecording:
            return localized("GeneralSettings",
                             "The X11 session gives it to every program: nothing to grant.");
        case AppPermission::notifications:
            return localized("GeneralSettings",
                             "A notification server on the session bus shows the banners: "
                             "nothing to grant.");
        case AppPermission::systemAudio:
            return localized("GeneralSettings",
                             "PulseAudio's monitor of the output carries what the computer "
                             "plays: nothing to grant.");
        case AppPermission::calendar:
            if (calendarFolder.empty())
                return {};
            return fmt::format(
                fmt::runtime(localized("GeneralSettings", "Korvane reads the calendars in {}.")),
                calendarFolder);
        case AppPermission::microphone:
        case AppPermission::pasteboard: break;
    }
    return {};
}

// What is missing while it does not work.
std::string missingNote(AppPermission permission, const std::string& calendarFolder) {
    if (giverOf(permission) == Giver::session)
        return localized("GeneralSettings",
                         "This session doesn't give it to programs: Korvane needs an X11 "
                         "session, so log in to one.");
    if (permission == AppPermission::calendar && !calendarFolder.empty())
        return fmt::format(
            fmt::runtime(localized("GeneralSettings", "No calendar folder was found in {}.")),
            calendarFolder);
    return appPermissionMissingNote(permission);
}

// The row's button, which asks for the permission in its own way and reads the rows again:
// "Allow" ("Allow Calendar") where the user gives something, as the first run asks it, "Check"
// ("Check System Audio") where Korvane has not looked yet, "Try Again" ("Try Notifications Again")
// where what it needs was missing.
void offerButton(PermissionRowData& row, const char* title, const char* spokenName,
                 const std::string& titleText) {
    row.offersGrant = true;
    row.grantTitle = ui::qtString(localized("GeneralSettings", title));
    row.grantName = ui::qtString(
        fmt::format(fmt::runtime(localized("GeneralSettings", spokenName)), titleText));
}

void offerTryAgain(PermissionRowData& row, const std::string& titleText) {
    offerButton(row, localizable("GeneralSettings", "Try Again"),
                localizable("GeneralSettings", "Try {} Again"), titleText);
}

// A row's state in words true on this desktop: what works, what it needs, and what the button
// can do about it. A row of what the session or a service gives never reads "Granted": nobody
// here grants it.
void describeStatus(PermissionRowData& row, AppPermission permission, PermissionStatus status,
                    const std::string& titleText, const std::string& calendarFolder) {
    const Giver giver = giverOf(permission);
    std::string label;
    std::string note;
    switch (status) {
        case PermissionStatus::granted:
            row.statusLook = GeneralSettingsViewModel::Granted;
            label = giver == Giver::microphone ? localized("GeneralSettings", "Connected")
                                               : localized("GeneralSettings", "Available");
            note = availableNote(permission, calendarFolder);
            break;
        case PermissionStatus::denied:
            row.statusLook = GeneralSettingsViewModel::Denied;
            note = missingNote(permission, calendarFolder);
            if (giver == Giver::microphone) {
                label = localized("GeneralSettings", "Not Connected");
                break;
            }
            // A server started, an output plugged in or a folder made later works at the next
            // look, which the button takes.
            label = localized("GeneralSettings", "Not Available");
            offerTryAgain(row, titleText);
            break;
        case PermissionStatus::notDetermined:
            row.statusLook = GeneralSettingsViewModel::NotGranted;
            switch (giver) {
                case Giver::session:
                    label = localized("GeneralSettings", "Not Available");
                    note = missingNote(permission, calendarFolder);
                    // Nothing to grant: the button looks again (and starts the shortcuts).
                    offerTryAgain(row, titleText);
                    break;
                case Giver::service:
                    // Looking is a test capture of the output, or a look on the session bus.
                    label = localized("GeneralSettings", "Not Checked");
                    offerButton(row, localizable("GeneralSettings", "Check"),
                                localizable("GeneralSettings", "Check {}"), titleText);
                    break;
                case Giver::microphone:
                case Giver::calendars:
                    label = localized("GeneralSettings", "Not Allowed");
                    offerButton(row, localizable("GeneralSettings", "Allow"),
                                localizable("GeneralSettings", "Allow {}"), titleText);
                    break;
            }
            break;
    }
    row.statusLabel = ui::qtString(label);
    row.note = ui::qtString(note);
}

bool loginItemIsOn(platform::LoginItemStatus status) {
    return status == platform::LoginItemStatus::enabled ||
           status == platform::LoginItemStatus::requiresApproval;
}

}  // namespace

GeneralSettingsViewModel::GeneralSettingsViewModel(GeneralSettingsEnvironment environment,
                                                   QObject* parent)
    : QObject(parent),
      env_(std::move(environment)),
      self_(std::make_shared<GeneralSettingsViewModel*>(this)) {
    // Every change of the wish, from the switch or from a refresh, goes to the login item.
    watches_.push_back(
        env_.settings.launchAtLogin.subscribe([weak = std::weak_ptr(self_)](const bool& on) {
            if (auto self = weak.lock()) {
                setLoginItemEnabled((*self)->env_.loginItem, on);
                emit(*self)->changed();
            }
        }));
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive)
                        refresh();
                });
}

GeneralSettingsViewModel::~GeneralSettingsViewModel() {
    self_.reset();
}

bool GeneralSettingsViewModel::launchAtLogin() const {
    return env_.settings.launchAtLogin.get();
}

void GeneralSettingsViewModel::setLaunchAtLogin(bool on) {
    if (on != launchAtLogin())
        env_.settings.launchAtLogin.set(on);
}

QList<PermissionRowData> GeneralSettingsViewModel::permissions() const {
    QList<PermissionRowData> rows;
    for (const AppPermission permission : listedAppPermissions()) {
        const auto found = statuses_.find(permission);
        const PermissionStatus status =
            found == statuses_.end() ? PermissionStatus::notDetermined : found->second;
        const PermissionTexts texts = permissionTexts(permission);
        PermissionRowData row;
        row.permission = ui::qtString(std::string(appPermissionRawValue(permission)));
        const std::string title = localized("GeneralSettings", texts.title);
        row.title = ui::qtString(title);
        row.detail = ui::qtString(localized("GeneralSettings", texts.detail));
        describeStatus(row, permission, status, title, env_.calendarFolder);
        rows.append(row);
    }
    return rows;
}

QStringList GeneralSettingsViewModel::languages() const {
    QStringList names;
    for (const auto& language : app::AppLanguage::all()) {
        // The system default row is the program's own text; the others are their own names.
        names.append(language.code.empty()
                         ? ui::qtString(localized("GeneralSettings", "System Default"))
                         : ui::qtString(language.endonym));
    }
    return names;
}

int GeneralSettingsViewModel::languageIndex() const {
    if (!env_.languageDefaults)
        return 0;
    const auto all = app::AppLanguage::all();
    const auto& current = app::AppLanguage::current(*env_.languageDefaults);
    for (std::size_t index = 0; index < all.size(); ++index)
        if (all[index] == current)
            return static_cast<int>(index);
    return 0;
}

void GeneralSettingsViewModel::setLanguageIndex(int index) {
    const auto all = app::AppLanguage::all();
    if (!env_.languageDefaults || index < 0 || index >= static_cast<int>(all.size()))
        return;
    // The language already stored changes nothing and asks nothing.
    if (!app::AppLanguage::select(*env_.languageDefaults,
                                  all[static_cast<std::size_t>(index)].code))
        return;
    confirmingRelaunch_ = true;
    emit changed();
}

QString GeneralSettingsViewModel::relaunchMessage() const {
    if (!env_.languageDefaults)
        return {};
    const auto& current = app::AppLanguage::current(*env_.languageDefaults);
    const std::string name =
        current.code.empty() ? localized("GeneralSettings", "System Default") : current.endonym;
    return ui::qtString(fmt::format(
        fmt::runtime(localized("GeneralSettings", "Korvane will reopen in {}.")), name));
}

void GeneralSettingsViewModel::relaunchNow() {
    confirmingRelaunch_ = false;
    emit changed();
    if (env_.languageDefaults && env_.workspace)
        (void)app::AppLanguage::relaunch(*env_.languageDefaults, *env_.workspace);
}

void GeneralSettingsViewModel::relaunchLater() {
    confirmingRelaunch_ = false;
    emit changed();
}

QString GeneralSettingsViewModel::version() const {
    return ui::qtString(app::bundleShortVersion(app::Bundle::main()));
}

void GeneralSettingsViewModel::refresh() {
    for (const AppPermission permission : listedAppPermissions())
        statuses_[permission] = env_.permissions.status(permission);
    // The desktop answers at once here; the standing is kept for every other reader.
    NotificationAccess::setCurrent(env_.permissions.notificationStanding());
    statuses_[AppPermission::notifications] = env_.permissions.status(AppPermission::notifications);
    const bool itemOn = loginItemIsOn(env_.loginItem.status());
    if (itemOn != launchAtLogin())
        env_.settings.launchAtLogin.set(itemOn);
    emit changed();
}

void GeneralSettingsViewModel::grant(const QString& name) {
    const auto permission = appPermissionNamed(name.toStdString());
    if (!permission)
        return;
    env_.permissions.request(*permission, [weak = std::weak_ptr(self_), asked = *permission] {
        auto self = weak.lock();
        if (!self)
            return;
        GeneralSettingsViewModel& model = **self;
        if (asked == AppPermission::accessibility && model.env_.startShortcuts)
            model.env_.startShortcuts();
        model.refresh();
        model.secondRefresh_ = model.env_.mainQueue.after(std::chrono::milliseconds(600), [weak] {
            if (auto again = weak.lock())
                (*again)->refresh();
        });
    });
}

}  // namespace korvane

#include "moc_general_settings_view_model.cpp"
