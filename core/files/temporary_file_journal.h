#pragma once

// TemporaryFileJournal: the temporary files of writes into folders the program does not own (the
// folder the user chose for an export), listed in a small file of the program's own while they
// are written. A program killed mid-write leaves its temporary file there, where nothing of the
// program's would ever look again; the store that keeps the journal sweeps it when it opens, and
// removes only what the journal lists that is still a regular file of this user, named as an
// atomic write's temporary file and held by no writer: never a link, never a file the program
// did not make, nothing else in the user's folder.
//
// The journal file is written atomically and readable by its owner only. Thread-safe.

#include <cstddef>
#include <filesystem>
#include <mutex>

namespace korvane {

class TemporaryFileJournal {
public:
    explicit TemporaryFileJournal(std::filesystem::path file) : file_(std::move(file)) {}

    // Lists `temporary` (before anything is written into it); a path the journal cannot hold
    // (one with a line feed) is not listed.
    void add(const std::filesystem::path& temporary);
    // Takes `temporary` off the list (its write was committed or discarded).
    void remove(const std::filesystem::path& temporary);
    // Removes the listed files that are still leftovers, and empties the journal. Returns how
    // many were removed.
    std::size_t sweep();

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::mutex mutex_;
};

}  // namespace korvane
