#include "platform/linux/files/defaults/defaults_store_json.h"

#include "core/files/atomic_file.h"
#include "core/logger.h"
#include "platform/files/defaults_snapshot.h"
#include "platform/files/paths.h"
#include "platform/linux/files/defaults/plist_json.h"

namespace korvane::platform {
namespace fs = std::filesystem;

namespace {
const Logger& defaultsStoreJsonLogger() {
    static const Logger logger("app.korvane", "defaults");
    return logger;
}

fs::path domainFile(const fs::path& folder, std::string_view name) {
    return folder / (std::string(name) + ".json");
}
}  // namespace

bool DefaultsStoreJson::isValidDomainName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name.front() == '.')
        return false;
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!allowed)
            return false;
    }
    return true;
}

fs::path DefaultsStoreJson::defaultFolder(const Paths& paths) {
    return paths.configHome() / "Korvane";
}

DefaultsStoreJson::DefaultsStoreJson(Scheduler& scheduler, DefaultsStoreJsonOptions options,
                                     Executor* writer)
    : options_(std::move(options)) {
    if (options_.foreignFolder.empty())
        options_.foreignFolder = options_.folder;
    if (!isValidDomainName(options_.standardDomain)) {
        defaultsStoreJsonLogger().fault("Defaults domain name “{}” cannot be a file name; using {}",
                                        options_.standardDomain, kStandardDefaultsDomain);
        options_.standardDomain = std::string(kStandardDefaultsDomain);
    }
    if (!writer) {
        ownWriter_ = std::make_unique<SerialQueue>("korvane.defaults");
        writer = ownWriter_.get();
    }
    standard_ = std::make_unique<DefaultsDomainJson>(
        options_.standardDomain, domainFile(options_.folder, options_.standardDomain), scheduler,
        *writer, options_.flushDelay);
}

DefaultsStoreJson::~DefaultsStoreJson() {
    standard_.reset();
    ownWriter_.reset();
}

std::shared_ptr<const DefaultsReader> DefaultsStoreJson::foreignDomain(std::string_view name) {
    if (name == standard_->name()) {
        // The program's own domain as it is now, including changes not yet saved.
        return std::make_shared<DefaultsSnapshot>(std::string(name), standard_->snapshot());
    }
    auto empty = [&] {
        return std::make_shared<DefaultsSnapshot>(std::string(name), PlistDictionary{});
    };
    if (!isValidDomainName(name)) {
        defaultsStoreJsonLogger().warning(
            "Defaults domain name “{}” is not a file name; reading it as empty", name);
        return empty();
    }
    // Read by the same rules as the program's own file (never blocking, regular files only, a
    // size limit), but never set aside: the file belongs to another program.
    auto content = readFile(domainFile(options_.foreignFolder, name), kDefaultsFileSizeLimit);
    if (!content) {
        if (content.error().code != "not-found") {
            defaultsStoreJsonLogger().warning(
                "Defaults domain {}: cannot be read ({}); reading it as empty", name,
                content.error().message);
        }
        return empty();
    }
    auto decoded = decodeDefaultsJson(*content);
    if (!decoded) {
        // Another program's file: it is left exactly as it is.
        defaultsStoreJsonLogger().warning(
            "Defaults domain {}: cannot be decoded ({}); reading it as empty", name,
            decoded.error().message);
        return empty();
    }
    return std::make_shared<DefaultsSnapshot>(std::string(name), std::move(*decoded));
}

}  // namespace korvane::platform
