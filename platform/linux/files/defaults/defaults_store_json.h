#pragma once

// DefaultsStoreJson: the user-defaults store on Linux. Each domain is one JSON file
// `<folder>/<domain>.json`; the program's own domain is kept in memory and saved in the
// background (see DefaultsDomainJson). Foreign domains are read from `<foreignFolder>/<name>.json`
// when asked for, are empty when the file is absent, unreadable, not a regular file or larger than
// kDefaultsFileSizeLimit, and are never written.
//
// Domain names become file names, so only names made of letters, digits, '.', '-' and '_' (not
// starting with '.') are accepted; any other foreign name reads as an empty domain.
//
// Threads: as DefaultsStore. Destroying the store saves pending changes and waits for background
// writes to finish.

#include <filesystem>
#include <memory>

#include "core/scheduling/scheduler.h"
#include "core/scheduling/serial_queue.h"
#include "platform/files/defaults_store.h"
#include "platform/linux/files/defaults/defaults_domain_json.h"

namespace korvane::platform {

class Paths;

struct DefaultsStoreJsonOptions {
    // Where the program's own domain is kept, normally `$XDG_CONFIG_HOME/Korvane`.
    std::filesystem::path folder;
    // Where foreign domains are read from; empty means `folder`.
    std::filesystem::path foreignFolder;
    std::string standardDomain = std::string(kStandardDefaultsDomain);
    // How long changes wait before a background save.
    Duration flushDelay = seconds(0.5);
};

class DefaultsStoreJson final : public DefaultsStore {
public:
    // Writes run on `writer` when given (it must outlive the store), else on a serial queue of
    // the store's own.
    DefaultsStoreJson(Scheduler& scheduler, DefaultsStoreJsonOptions options,
                      Executor* writer = nullptr);
    ~DefaultsStoreJson() override;

    // `<config home>/Korvane`, the program's settings folder.
    static std::filesystem::path defaultFolder(const Paths& paths);
    static bool isValidDomainName(std::string_view name);

    DefaultsDomainJson& standard() override { return *standard_; }
    std::shared_ptr<const DefaultsReader> foreignDomain(std::string_view name) override;

    // Saves the program's domain now, blocking; for quitting.
    Result<void> flushNow() { return standard_->flush(); }

private:
    DefaultsStoreJsonOptions options_;
    std::unique_ptr<SerialQueue> ownWriter_;  // destroyed after standard_, draining its writes
    std::unique_ptr<DefaultsDomainJson> standard_;
};

}  // namespace korvane::platform
