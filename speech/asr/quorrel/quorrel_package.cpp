#include "speech/asr/quorrel/quorrel_package.h"

#include <system_error>

#include "core/uuid.h"
#include "platform/files/paths.h"
#include "speech/asr/quorrel/quorrel_error.h"
#include "speech/speech_environment.h"

namespace korvane::speech {

namespace fs = std::filesystem;

namespace {

Unexpected<Error> quorrelFileError(const std::error_code& code, const std::string& what,
                                   const fs::path& path) {
    return fail("io", what + " " + path.string() + ": " + code.message());
}

Result<fs::path> quorrelPrivateTemporaryBase() {
    auto paths = speechPaths();
    if (!paths)
        return fail(paths.error());
    return (*paths)->temporaryContentFolder();
}

// Whether anything below `package` is a symbolic link; reading an item's link property may fail.
Result<bool> quorrelPackageHoldsLinks(const fs::path& package) {
    std::error_code code;
    fs::recursive_directory_iterator walk(package, code);
    if (code)
        return quorrelFileError(code, "Could not read", package);
    for (const fs::recursive_directory_iterator end; walk != end; walk.increment(code)) {
        if (code)
            return quorrelFileError(code, "Could not read", package);
        const bool link = walk->is_symlink(code);
        if (code)
            return quorrelFileError(code, "Could not read", walk->path());
        if (link)
            return true;
    }
    if (code)
        return quorrelFileError(code, "Could not read", package);
    return false;
}

}  // namespace

Result<QuorrelPackage> QuorrelPackage::make(const fs::path& package) {
    std::error_code code;
    const fs::path resolved = fs::canonical(package, code);
    if (code)
        return quorrelFileError(code, "Could not resolve", package);
    auto holdsLinks = quorrelPackageHoldsLinks(resolved);
    if (!holdsLinks)
        return fail(holdsLinks.error());
    if (!*holdsLinks)
        return QuorrelPackage{resolved, std::nullopt};

    auto base = quorrelPrivateTemporaryBase();
    if (!base)
        return fail(base.error());
    const fs::path folder = *base / Uuid::random().toString();
    fs::create_directories(folder, code);
    if (code)
        return quorrelFileError(code, "Could not create", folder);
    const fs::path destination = folder / package.filename();
    if (auto copied = copyResolvingLinks(resolved, destination, {}); !copied) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        return fail(copied.error());
    }
    return QuorrelPackage{destination, folder};
}

Result<void> QuorrelPackage::cleanup() const {
    if (!temporaryDirectory)
        return {};
    std::error_code code;
    fs::remove_all(*temporaryDirectory, code);
    if (code)
        return quorrelFileError(code, "Could not delete", *temporaryDirectory);
    return {};
}

Result<void> QuorrelPackage::copyResolvingLinks(const fs::path& from, const fs::path& to,
                                                const std::set<std::string>& visited) {
    std::error_code code;
    const fs::path source = fs::canonical(from, code);
    if (code)
        return quorrelFileError(code, "Could not resolve", from);
    const bool folder = fs::is_directory(source, code);
    if (code)
        return quorrelFileError(code, "Could not read", source);
    if (!folder) {
        fs::copy_file(source, to, code);
        if (code)
            return quorrelFileError(code, "Could not copy", source);
        return {};
    }
    if (visited.contains(source.string()))
        return fail(QuorrelError::invalidModel("Package contains a symbolic-link cycle").toError());
    std::set<std::string> path = visited;
    path.insert(source.string());
    fs::create_directory(to, code);
    if (code)
        return quorrelFileError(code, "Could not create", to);
    fs::directory_iterator entries(source, code);
    if (code)
        return quorrelFileError(code, "Could not list", source);
    for (const fs::directory_iterator end; entries != end; entries.increment(code)) {
        if (code)
            return quorrelFileError(code, "Could not list", source);
        if (auto copied =
                copyResolvingLinks(entries->path(), to / entries->path().filename(), path);
            !copied)
            return copied;
    }
    if (code)
        return quorrelFileError(code, "Could not list", source);
    return {};
}

}  // namespace korvane::speech
