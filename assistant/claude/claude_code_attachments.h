#pragma once

// ClaudeCodeAttachments: the pictures of one `claude` run written as files the tool may read: a
// folder "korvane-screens-<UUID>" in the user's private temporary folder, made exclusively, with
// "screen-1.jpg", "screen-2.jpg", ... inside, and the text appended to the question that names
// them. Without pictures nothing is written. remove() deletes the folder; a failure is ignored.
// One run's value, any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"

namespace korvane {

struct ClaudeCodeAttachments {
    std::vector<std::string> directories;  // folders to grant the tool: none, or the root
    std::string promptSuffix;              // empty without pictures
    std::optional<std::filesystem::path> root;

    // `temporaryFolder`: the private per-user folder the pictures go under.
    static Result<ClaudeCodeAttachments> write(const std::vector<std::string>& pictures,
                                               const std::filesystem::path& temporaryFolder);
    void remove() const;
};

}  // namespace korvane
