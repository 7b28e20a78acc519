#pragma once

// The table of hostile files: what a hostile environment (or a crash, or a careless script) may
// leave where a store keeps its file. Every store reads each as empty at once, and keeps it aside,
// as it was, before its next save. One table for every store: a store's test builds it from the
// store's own file format and size limit. Test code only.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/testing/event_deadline.h"

namespace korvane::testing {

struct HostileFile {
    std::string name;
    // Puts the hostile entry at the path; its folder exists.
    std::function<void(const std::filesystem::path&)> make;
    // What the entry kept aside must still hold, when it is a file whose content the test wrote.
    std::optional<std::string> content;
    // What the entry kept aside must still be.
    std::filesystem::file_type kind = std::filesystem::file_type::regular;
};

// `contentWith(text)`: a whole, valid file of the store with `text` inside one of its strings
// (`text` needs no escaping); `sizeLimit`: the largest file the store reads.
inline std::vector<HostileFile> hostileFiles(
    const std::function<std::string(std::string_view text)>& contentWith, std::size_t sizeLimit) {
    namespace fs = std::filesystem;
    using namespace std::string_literals;
    const auto write = [](std::string content) {
        return [content](const fs::path& path) {
            ASSERT_TRUE(writeFileAtomically(path, content).ok());
        };
    };
    std::vector<HostileFile> files;
    files.push_back({"a FIFO (opening it would wait for a writer for ever)",
                     [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
                     std::nullopt, fs::file_type::fifo});
    files.push_back({"a symlink to /dev/zero (endless)",
                     [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
                     std::nullopt, fs::file_type::symlink});
    files.push_back({"a folder", [](const fs::path& path) { fs::create_directory(path); },
                     std::nullopt, fs::file_type::directory});
    const std::string afterNul = contentWith("a") + "\0"s + contentWith("b");
    files.push_back({"bytes after a NUL", write(afterNul), afterNul});
    const std::string afterValue = contentWith("a") + " " + contentWith("b");
    files.push_back({"bytes after the value", write(afterValue), afterValue});
    const std::string overLimit = contentWith(std::string(sizeLimit, 'x'));
    files.push_back({"a file over the limit", write(overLimit), overLimit});
    files.push_back({"a sparse file of 8 GiB",
                     [](const fs::path& path) {
                         const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
                         ASSERT_GE(fd, 0);
                         ASSERT_EQ(::ftruncate(fd, off_t{8} << 30), 0);
                         ::close(fd);
                     },
                     std::nullopt});
    const std::string invalidUtf8 = contentWith("\xC3\x28");
    files.push_back({"invalid UTF-8", write(invalidUtf8), invalidUtf8});
    return files;
}

// Runs `call` on another thread and returns its result; a call still running after the event
// deadline (a store blocked on its file) ends the test process instead of hanging it.
template <class Call>
auto callWithin(Call&& call) {
    auto running = std::async(std::launch::async, std::forward<Call>(call));
    if (running.wait_for(kEventDeadline) != std::future_status::ready) {
        std::fprintf(stderr, "the call did not return within %lld s\n",
                     static_cast<long long>(kEventDeadline.count()));
        std::_Exit(1);  // the blocked thread cannot be joined
    }
    return running.get();
}

// Checks that the folder of `file` holds exactly one entry kept aside for it, and that it is
// `hostile` as it was put there.
inline void expectKeptAside(const std::filesystem::path& file, const HostileFile& hostile) {
    namespace fs = std::filesystem;
    std::vector<fs::path> aside;
    const std::string prefix = file.filename().string() + ".corrupt-";
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().starts_with(prefix))
            aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs::symlink_status(aside.front()).type(), hostile.kind);
    if (hostile.content) {
        EXPECT_EQ(readFile(aside.front()).value(), *hostile.content);
    }
}

}  // namespace korvane::testing
