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

// A row's state in words true on this desktop, which asks the user for none of these. The
// shortcuts, the typing and the screen are no grant here: an X11 session gives them to every
// program, so their rows say whether this session does. The microphone is one the sound server
// offers, connected or not. The rest read as granted or not, by what Korvane could check.
void describeStatus(PermissionRowData& row, AppPermission permission, PermissionStatus status,
                    const std::string& titleText) {
    const bool bySession = !appPermissionRefusableHere(permission);
    const bool microphone = permission == AppPermission::microphone;
    std::string label;
    std::string note;
    switch (status) {
        case PermissionStatus::granted:
            row.statusLook = GeneralSettingsViewModel::Granted;
            if (bySession) {
                label = localized("GeneralSettings", "Available");
                note = localized("GeneralSettings",
                                 "The X11 session gives it to every program: nothing to grant.");
            } else if (microphone) {
                label = localized("GeneralSettings", "Connected");
            } else {
                label = localized("GeneralSettings", "Granted");
            }
            break;
        case PermissionStatus::denied:
            row.statusLook = GeneralSettingsViewModel::Denied;
            label = microphone ? localized("GeneralSettings", "Not Connected")
                               : localized("GeneralSettings", "Denied");
            note = appPermissionMissingNote(permission);
            break;
        case PermissionStatus::notDetermined:
            row.statusLook = GeneralSettingsViewModel::NotGranted;
            row.offersGrant = true;
            if (bySession) {
                label = localized("GeneralSettings", "Not Available");
                note = localized("GeneralSettings",
                                 "This session doesn't give it to programs: Korvane needs an X11 "
                                 "session, so log in to one.");
                // Nothing to grant: the button looks again (and starts the shortcuts).
                row.grantTitle = ui::qtString(localized("GeneralSettings", "Try Again"));
                row.grantName = ui::qtString(fmt::format(
                    fmt::runtime(localized("GeneralSettings", "Try {} Again")), titleText));
            } else {
                label = localized("GeneralSettings", "Not Granted");
                row.grantTitle = ui::qtString(localized("GeneralSettings", "Grant"));
                row.grantName = ui::qtString(
                    fmt::format(fmt::runtime(localized("GeneralSettings", "Grant {}")), titleText));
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
        describeStatus(row, permission, status, title);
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
