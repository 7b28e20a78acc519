#pragma once

// DesktopApplicationsX11: the DesktopApplications of an X desktop. Installed applications are the
// desktop entries (DesktopEntries), with their icons from the icon theme's hicolor folders and
// pixmaps. The entries are never read on the main thread: an installed() call off it reads them
// anew (which then also serves the look-ups); the main thread's calls answer from the entries
// read last, and the first of them has the queue "app.korvane.desktop-entries" read them, icons
// included, while it answers none; once they are in place the watchers hear that the installed
// applications were read and that the running ones changed, so that what they show is matched to
// entries again. Icons are looked up in the desktop's icon theme (then those it inherits, then
// hicolor and the pixmaps). Running applications are the windows of the window manager's
// _NET_CLIENT_LIST, matched
// to entries by StartupWMClass, then id, then the program of _NET_WM_PID's process; a window of
// a type other than normal makes no regular application. Changes come from the root window's
// PropertyNotify on its own connection, read on the main loop. Opening activates a shown window
// (_NET_ACTIVE_WINDOW), else starts the entry's command without a shell (in the user's terminal
// for a Terminal=true entry, desktop_entry_command.h); quitting sends
// _NET_CLOSE_WINDOW to each of its windows. The favourites are GNOME Shell's favourite-apps where
// that schema is installed. The program's own windows count as none.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/scheduling/serial_queue.h"
#include "platform/linux/files/icons/icon_theme.h"
#include "platform/system/desktop_applications.h"

class QSocketNotifier;

namespace korvane::platform {

class DesktopEntries;
class XDisplayConnection;
struct DesktopEntry;

class DesktopApplicationsX11 final : public DesktopApplications {
public:
    // `displayName`: the X display, empty for $DISPLAY; `iconTheme`: the desktop's icon theme,
    // empty for hicolor alone.
    explicit DesktopApplicationsX11(std::string displayName, std::string iconTheme = {});
    ~DesktopApplicationsX11() override;
    DesktopApplicationsX11(const DesktopApplicationsX11&) = delete;
    DesktopApplicationsX11& operator=(const DesktopApplicationsX11&) = delete;

    std::vector<DesktopApplication> installed() override;
    std::optional<DesktopApplication> entry(const std::string& id) override;
    std::optional<DesktopApplication> entryAt(const std::string& file) override;
    std::vector<RunningDesktopApplication> running() override;
    std::function<void()> watch(std::function<void(DesktopApplicationChange)> handler) override;
    bool open(const DesktopApplication& application) override;
    bool quit(const std::string& id) override;
    std::vector<std::string> favourites() override;

    // Holds the entries' reader until the returned function runs.
    std::function<void()> holdReaderForTest();
    bool waitForReaderForTest(std::chrono::milliseconds limit) {
        return reader_.waitForQueuedTasks(limit);
    }

private:
    struct Window;
    // The entries read last; on the main thread, while none were read, none (and they are read
    // in the background), else they are read on the caller's thread.
    std::shared_ptr<DesktopEntries> currentEntries();
    // Reads the entries and their icons on the caller's thread and keeps them.
    std::shared_ptr<DesktopEntries> readEntries();
    // Main thread: has the reader read them, unless it does already.
    void readEntriesInBackground();
    bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }
    std::vector<Window> windows();
    void readEvents();
    DesktopApplication applicationOf(const DesktopEntry& entry);
    std::string iconFile(const std::string& icon);

    std::string displayName_;
    std::unique_ptr<XDisplayConnection> connection_;
    std::unique_ptr<XDisplayConnection> events_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::map<int, std::function<void(DesktopApplicationChange)>> watchers_;
    int nextWatcher_ = 0;
    std::mutex mutex_;  // guards entries_, icons_ and the theme, which installed() and the reader
                        // use off the main thread
    std::shared_ptr<DesktopEntries> entries_;
    std::map<std::string, std::string> icons_;
    IconTheme iconTheme_;
    std::thread::id mainThread_;
    const std::shared_ptr<DesktopEntries> noEntries_;
    bool reading_ = false;  // main thread
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Last: destroyed first, so that what it still runs finds the members above.
    SerialQueue reader_{"app.korvane.desktop-entries"};
};

}  // namespace korvane::platform
