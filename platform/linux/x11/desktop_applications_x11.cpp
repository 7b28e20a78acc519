#include "platform/linux/x11/desktop_applications_x11.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>

#include "core/logger.h"
#include "platform/linux/display/gsettings_list.h"
#include "platform/linux/files/applications/desktop_entries.h"
#include "platform/linux/files/applications/desktop_entry_command.h"
#include "platform/linux/files/applications/program_on_path.h"
#include "platform/linux/spawn_detached.h"
#include "platform/linux/x11/x_display_connection.h"

// Xlib last: its macros rewrite other headers' names.
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include "platform/linux/x11/ignored_x_errors.h"
#include "platform/linux/x11/x11_focused_window.h"
#include "platform/linux/x11/x11_window_property.h"

namespace korvane::platform {

namespace fs = std::filesystem;

namespace {

const Logger& applicationsLogger() {
    static const Logger logger("app.korvane", "Apps");
    return logger;
}

// The program of the process ("mousepad"); empty when it cannot be read.
std::string applicationProgramOf(unsigned long pid) {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    if (!error)
        return exe.filename().string();
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

Atom atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

void sendToRoot(Display* display, ::Window window, const char* message, long first, long second) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(display, message);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace

struct DesktopApplicationsX11::Window {
    ::Window id = 0;
    std::optional<DesktopEntry> entry;
    bool isNormal = true;
};

DesktopApplicationsX11::DesktopApplicationsX11(std::string displayName, std::string iconTheme)
    : displayName_(std::move(displayName)),
      connection_(std::make_unique<XDisplayConnection>(displayName_)),
      events_(std::make_unique<XDisplayConnection>(displayName_)),
      iconTheme_(iconTheme.empty() ? "hicolor" : std::move(iconTheme),
                 IconTheme::xdgBaseFolders(), IconTheme::xdgPixmapFolders()),
      mainThread_(std::this_thread::get_id()),
      noEntries_(std::make_shared<DesktopEntries>(std::vector<fs::path>{})) {}

DesktopApplicationsX11::~DesktopApplicationsX11() = default;

std::shared_ptr<DesktopEntries> DesktopApplicationsX11::currentEntries() {
    {
        std::lock_guard lock(mutex_);
        if (entries_)
            return entries_;
    }
    if (!onMainThread())
        return readEntries();
    readEntriesInBackground();
    return noEntries_;
}

std::shared_ptr<DesktopEntries> DesktopApplicationsX11::readEntries() {
    auto fresh = std::make_shared<DesktopEntries>(DesktopEntries::xdgApplicationFolders());
    // The icons too: the main thread's look-ups then find them known.
    for (const DesktopEntry& entry : fresh->all())
        (void)iconFile(entry.icon);
    std::lock_guard lock(mutex_);
    entries_ = fresh;
    return fresh;
}

void DesktopApplicationsX11::readEntriesInBackground() {
    if (std::exchange(reading_, true))
        return;
    reader_.post([this] {
        readEntries();
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application,
                [this, alive = std::weak_ptr<bool>(alive_)] {
                    if (!alive.lock())
                        return;
                    reading_ = false;
                    const auto current = watchers_;
                    for (const auto& [id, handler] : current) {
                        handler(DesktopApplicationChange::installed);
                        handler(DesktopApplicationChange::running);
                    }
                },
                Qt::QueuedConnection);
    });
}

std::function<void()> DesktopApplicationsX11::holdReaderForTest() {
    auto release = std::make_shared<std::promise<void>>();
    reader_.post([held = release->get_future().share()] { held.wait(); });
    return [release] { release->set_value(); };
}

std::string DesktopApplicationsX11::iconFile(const std::string& icon) {
    {
        std::lock_guard lock(mutex_);
        if (const auto found = icons_.find(icon); found != icons_.end())
            return found->second;
    }
    // An entry names its icon by theme name or by path; a tile shows it at 64 pixels.
    std::lock_guard lock(mutex_);
    std::optional<fs::path> found;
    if (!icon.empty() && icon.find("..") == std::string::npos)
        found = iconTheme_.find(icon, 64);
    std::string file = found ? found->string() : std::string();
    icons_.emplace(icon, file);
    return file;
}

DesktopApplication DesktopApplicationsX11::applicationOf(const DesktopEntry& entry) {
    return DesktopApplication{entry.id, entry.name, entry.file, iconFile(entry.icon)};
}

std::vector<DesktopApplication> DesktopApplicationsX11::installed() {
    std::shared_ptr<DesktopEntries> entries;
    if (onMainThread()) {
        entries = currentEntries();
        readEntriesInBackground();  // fresh for the next call
    } else {
        entries = readEntries();
    }
    std::vector<DesktopApplication> shown;
    for (const DesktopEntry& entry : entries->all())
        if (!entry.noDisplay)
            shown.push_back(applicationOf(entry));
    return shown;
}

std::optional<DesktopApplication> DesktopApplicationsX11::entry(const std::string& id) {
    const auto found = currentEntries()->byId(id);
    if (!found || found->noDisplay)
        return std::nullopt;
    return applicationOf(*found);
}

std::optional<DesktopApplication> DesktopApplicationsX11::entryAt(const std::string& file) {
    const auto found = currentEntries()->byFile(file);
    if (!found || found->noDisplay)
        return std::nullopt;
    return applicationOf(*found);
}

std::vector<DesktopApplicationsX11::Window> DesktopApplicationsX11::windows() {
    Display* display = connection_->display();
    if (!display)
        return {};
    const IgnoredXErrors ignored;
    const ::Window root = DefaultRootWindow(display);
    const auto clients =
        windowProperty32(display, root, atom(display, "_NET_CLIENT_LIST"), XA_WINDOW);
    if (!clients)
        return {};
    const Atom typeAtom = atom(display, "_NET_WM_WINDOW_TYPE");
    const Atom normal = atom(display, "_NET_WM_WINDOW_TYPE_NORMAL");
    const auto own = static_cast<unsigned long>(::getpid());
    std::shared_ptr<DesktopEntries> entries = currentEntries();
    std::vector<Window> found;
    for (const unsigned long client : *clients) {
        const ::Window id = client;
        const std::optional<unsigned long> pid = windowProcessID(display, id);
        if (pid && *pid == own)
            continue;
        const std::optional<WindowClass> windowClass = windowClassHolding(display, id);
        const std::string program = pid ? applicationProgramOf(*pid) : std::string();
        if (!windowClass && program.empty())
            continue;
        Window window{.id = id};
        window.entry = entries->forWindow(windowClass ? windowClass->className : "",
                                          windowClass ? windowClass->instanceName : "", program);
        if (const auto types = windowProperty32(display, id, typeAtom, XA_ATOM);
            types && !types->empty())
            window.isNormal = types->front() == normal;
        found.push_back(std::move(window));
    }
    XSync(display, False);
    return found;
}

std::vector<RunningDesktopApplication> DesktopApplicationsX11::running() {
    std::vector<RunningDesktopApplication> list;
    std::map<std::string, std::size_t> byID;
    for (const Window& window : windows()) {
        if (!window.entry || window.entry->noDisplay)
            continue;
        const auto [at, added] = byID.emplace(window.entry->id, list.size());
        if (added)
            list.push_back({applicationOf(*window.entry), window.isNormal});
        else if (window.isNormal)
            list[at->second].isRegular = true;
    }
    return list;
}

std::function<void()> DesktopApplicationsX11::watch(
    std::function<void(DesktopApplicationChange)> handler) {
    Display* display = events_->display();
    if (display && !notifier_) {
        XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
        XFlush(display);
        notifier_ =
            std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    }
    const int id = nextWatcher_++;
    watchers_[id] = std::move(handler);
    return [this, id] { watchers_.erase(id); };
}

void DesktopApplicationsX11::readEvents() {
    Display* display = events_->display();
    if (!display)
        return;
    const Atom clientList = atom(display, "_NET_CLIENT_LIST");
    const Atom activeWindow = atom(display, "_NET_ACTIVE_WINDOW");
    bool runningChanged = false;
    bool activated = false;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != PropertyNotify)
            continue;
        runningChanged = runningChanged || event.xproperty.atom == clientList;
        activated = activated || event.xproperty.atom == activeWindow;
    }
    if (activated) {
        // The program's own windows coming forward do not count: only another application's.
        const IgnoredXErrors ignored;
        const ::Window window = focusedWindow(display, DefaultRootWindow(display));
        const auto pid = window ? windowProcessID(display, window) : std::nullopt;
        activated = window != 0 && (!pid || *pid != static_cast<unsigned long>(::getpid()));
    }
    const auto current = watchers_;
    for (const auto& [id, handler] : current) {
        if (runningChanged)
            handler(DesktopApplicationChange::running);
        if (activated)
            handler(DesktopApplicationChange::activated);
    }
}

bool DesktopApplicationsX11::open(const DesktopApplication& application) {
    Display* display = connection_->display();
    if (display) {
        for (const Window& window : windows()) {
            if (!window.entry || window.entry->id != application.id || !window.isNormal)
                continue;
            const IgnoredXErrors ignored;
            // The source 2: a pager, acting for the user (EWMH).
            sendToRoot(display, window.id, "_NET_ACTIVE_WINDOW", 2, CurrentTime);
            XFlush(display);
            return true;
        }
    }
    const auto found = currentEntries()->byFile(application.file);
    if (!found) {
        applicationsLogger().error("Couldn't open {}: its entry is gone", application.file);
        return false;
    }
    auto command = desktopEntryCommand(
        found->exec, DesktopEntryCommandContext{found->icon, found->name, found->file});
    if (!command) {
        applicationsLogger().error("Couldn't open {}: its command cannot be read", found->file);
        return false;
    }
    if (found->terminal) {
        const char* variable = std::getenv("TERMINAL");
        auto terminal = desktopTerminalCommand(
            variable ? std::optional<std::string>(variable) : std::nullopt,
            [](const std::string& program) { return programOnPath(program).has_value(); });
        if (!terminal) {
            applicationsLogger().error("Couldn't open {}: it runs in a terminal, and none is "
                                       "installed",
                                       found->file);
            return false;
        }
        command->insert(command->begin(), terminal->begin(), terminal->end());
    }
    pid_t child = 0;
    if (const int status = spawnDetached(std::move(*command), child); status != 0) {
        applicationsLogger().error("Couldn't open {}: {}", found->file, std::strerror(status));
        return false;
    }
    return true;
}

bool DesktopApplicationsX11::quit(const std::string& id) {
    Display* display = connection_->display();
    if (!display)
        return false;
    bool asked = false;
    for (const Window& window : windows()) {
        if (!window.entry || window.entry->id != id)
            continue;
        const IgnoredXErrors ignored;
        // A polite request: the application may ask the user or refuse.
        sendToRoot(display, window.id, "_NET_CLOSE_WINDOW", CurrentTime, 2);
        asked = true;
    }
    XFlush(display);
    return asked;
}

std::vector<std::string> DesktopApplicationsX11::favourites() {
    std::vector<std::string> ids;
    for (const std::string& file : readGSettingsStrings("org.gnome.shell", "favorite-apps")) {
        if (file.size() > 8 && file.ends_with(".desktop"))
            ids.push_back(file.substr(0, file.size() - 8));
    }
    return ids;
}

}  // namespace korvane::platform
