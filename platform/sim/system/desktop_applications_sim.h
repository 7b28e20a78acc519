#pragma once

// DesktopApplicationsSim: the desktop's applications as a test sets them: `apps` installed,
// `windows` running, `dock` the favourites. open() brings a running application forward (listed
// in `broughtForward`) or starts it (listed in `started`, and running from then on) unless
// `opens` is false; quit() lists the ids in `quitted` and ends them. change() tells the watchers.
// One thread.

#include <algorithm>
#include <map>

#include "platform/system/desktop_applications.h"

namespace korvane::platform {

class DesktopApplicationsSim final : public DesktopApplications {
public:
    std::vector<DesktopApplication> installed() override { return apps; }
    std::optional<DesktopApplication> entry(const std::string& id) override {
        for (const DesktopApplication& app : apps)
            if (app.id == id)
                return app;
        return std::nullopt;
    }
    std::optional<DesktopApplication> entryAt(const std::string& file) override {
        for (const DesktopApplication& app : apps)
            if (app.file == file)
                return app;
        return std::nullopt;
    }
    std::vector<RunningDesktopApplication> running() override { return windows; }
    std::function<void()> watch(std::function<void(DesktopApplicationChange)> handler) override {
        const int id = nextWatcher_++;
        watchers_[id] = std::move(handler);
        return [this, id] { watchers_.erase(id); };
    }
    bool open(const DesktopApplication& application) override {
        if (!opens)
            return false;
        const bool runs = std::any_of(windows.begin(), windows.end(), [&](const auto& w) {
            return w.application.id == application.id;
        });
        if (runs) {
            broughtForward.push_back(application.id);
            return true;
        }
        started.push_back(application.id);
        windows.push_back({application, true});
        change(DesktopApplicationChange::running);
        return true;
    }
    bool quit(const std::string& id) override {
        const auto before = windows.size();
        std::erase_if(windows, [&](const auto& w) { return w.application.id == id; });
        if (windows.size() == before)
            return false;
        quitted.push_back(id);
        change(DesktopApplicationChange::running);
        return true;
    }
    std::vector<std::string> favourites() override { return dock; }

    void change(DesktopApplicationChange what) {
        const auto current = watchers_;
        for (const auto& [id, handler] : current)
            handler(what);
    }
    std::size_t watcherCount() const { return watchers_.size(); }

    std::vector<DesktopApplication> apps;
    std::vector<RunningDesktopApplication> windows;
    std::vector<std::string> dock;
    bool opens = true;
    std::vector<std::string> broughtForward;
    std::vector<std::string> started;
    std::vector<std::string> quitted;

private:
    std::map<int, std::function<void(DesktopApplicationChange)>> watchers_;
    int nextWatcher_ = 0;
};

}  // namespace korvane::platform
