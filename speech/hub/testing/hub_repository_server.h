#pragma once

// HubRepositoryServer: a loopback model hub (HubTestServer) serving repositories from memory the
// way the real hub does: tree listings per folder at "/api/models/<repo>/tree/<revision>[/<dir>]"
// with paths and sizes, and files at "/<repo>/resolve/<revision>/<path>" with an ETag and byte
// ranges guarded by If-Range. Tests put files, change them, count requests per path and may
// replace a file's answer. Test code only.

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "speech/hub/testing/hub_test_server.h"

namespace korvane::speech::testing {

class HubRepositoryServer {
public:
    // Answers a file request instead of the repository when it returns true.
    using Override = std::function<bool(const std::string& path, const httplib::Request& request,
                                        httplib::Response& response)>;

    HubRepositoryServer() {
        hub_.server().Get("/api/models/(.*)",
                          [this](const httplib::Request& request, httplib::Response& response) {
                              listing(request.matches[1].str(), response);
                          });
        hub_.server().Get("/(.*)/resolve/([^/]+)/(.*)",
                          [this](const httplib::Request& request, httplib::Response& response) {
                              resolve(request.matches[1].str(), request.matches[2].str(),
                                      request.matches[3].str(), request, response);
                          });
    }

    HubTestServer& hub() { return hub_; }
    std::string base() const { return hub_.base(); }

    // Puts (or replaces) a file of `repo` ("Tamberforge/name") at `revision`.
    void put(const std::string& repo, const std::string& path, std::string content,
             const std::string& revision = "main") {
        std::lock_guard guard(mutex_);
        files_[key(repo, revision)][path] = std::move(content);
    }
    // Lists a file with this size whatever its content (a hub whose sizes disagree with bytes).
    void publishSize(const std::string& repo, const std::string& path, std::int64_t size,
                     const std::string& revision = "main") {
        std::lock_guard guard(mutex_);
        publishedSizes_[key(repo, revision) + "/" + path] = size;
    }
    // Lists an entry with exactly this path (for hostile listings); its content is `content`.
    void putRawListingEntry(const std::string& repo, const std::string& listedPath,
                            std::int64_t size, const std::string& revision = "main") {
        std::lock_guard guard(mutex_);
        rawEntries_[key(repo, revision)].push_back({listedPath, size});
    }
    void setOverride(Override answer) {
        std::lock_guard guard(mutex_);
        override_ = std::move(answer);
    }
    // File requests (resolve) seen for `path`, across repositories and revisions.
    int fileRequests(const std::string& path) {
        std::lock_guard guard(mutex_);
        return fileRequests_[path];
    }
    int totalFileRequests() {
        std::lock_guard guard(mutex_);
        int total = 0;
        for (const auto& [path, count] : fileRequests_)
            total += count;
        return total;
    }
    int listingRequests() const { return listingRequests_.load(); }

private:
    struct RawEntry {
        std::string path;
        std::int64_t size;
    };

    static std::string key(const std::string& repo, const std::string& revision) {
        return repo + "@" + revision;
    }

    // "<owner>/<name>/tree/<revision>[/<folder>]"
    void listing(const std::string& rest, httplib::Response& response) {
        ++listingRequests_;
        const auto tree = rest.find("/tree/");
        if (tree == std::string::npos) {
            response.status = 404;
            return;
        }
        const std::string repo = rest.substr(0, tree);
        std::string revisionAndFolder = rest.substr(tree + 6);
        const auto slash = revisionAndFolder.find('/');
        const std::string revision = revisionAndFolder.substr(0, slash);
        const std::string folder =
            slash == std::string::npos ? std::string() : revisionAndFolder.substr(slash + 1);
        const std::string prefix = folder.empty() ? std::string() : folder + "/";

        std::lock_guard guard(mutex_);
        nlohmann::json entries = nlohmann::json::array();
        std::set<std::string> directories;
        for (const auto& [path, content] : files_[key(repo, revision)]) {
            if (!path.starts_with(prefix))
                continue;
            const std::string rest2 = path.substr(prefix.size());
            const auto next = rest2.find('/');
            if (next != std::string::npos) {
                directories.insert(prefix + rest2.substr(0, next));
                continue;
            }
            const auto published = publishedSizes_.find(key(repo, revision) + "/" + path);
            entries.push_back({{"type", "file"},
                               {"path", path},
                               {"size", published != publishedSizes_.end()
                                            ? published->second
                                            : static_cast<std::int64_t>(content.size())}});
        }
        for (const auto& directory : directories)
            entries.push_back({{"type", "directory"}, {"path", directory}});
        if (folder.empty()) {
            for (const auto& raw : rawEntries_[key(repo, revision)])
                entries.push_back({{"type", "file"}, {"path", raw.path}, {"size", raw.size}});
        }
        response.set_content(entries.dump(), "application/json");
    }

    void resolve(const std::string& repo, const std::string& revision, const std::string& path,
                 const httplib::Request& request, httplib::Response& response) {
        Override answer;
        std::string content;
        bool found = false;
        {
            std::lock_guard guard(mutex_);
            ++fileRequests_[path];
            answer = override_;
            auto& files = files_[key(repo, revision)];
            if (auto it = files.find(path); it != files.end()) {
                content = it->second;
                found = true;
            }
        }
        if (answer && answer(path, request, response))
            return;
        if (!found) {
            response.status = 404;
            response.set_content("Entry not found", "text/plain");
            return;
        }
        const std::string etag = "\"" + std::to_string(std::hash<std::string>{}(content)) + "\"";
        response.set_header("ETag", etag);
        const auto range = request.get_header_value("Range");
        std::size_t from = 0;
        if (!range.empty() && request.get_header_value("If-Range") == etag) {
            from = std::stoul(range.substr(6));
            if (from >= content.size()) {
                response.status = 416;
                return;
            }
            response.status = 206;
            response.set_header("Content-Range", "bytes " + std::to_string(from) + "-" +
                                                     std::to_string(content.size() - 1) + "/" +
                                                     std::to_string(content.size()));
        }
        // Chunked, so that cpp-httplib does not apply a Range on its own and ignore If-Range.
        response.set_chunked_content_provider(
            "application/octet-stream",
            [bytes = content.substr(from)](std::size_t offset, httplib::DataSink& sink) {
                if (offset < bytes.size())
                    sink.write(bytes.data() + offset,
                               std::min<std::size_t>(65536, bytes.size() - offset));
                if (offset + 65536 >= bytes.size())
                    sink.done();
                return true;
            });
    }

    // What the server threads read is declared before the server, so it outlives them.
    std::mutex mutex_;
    std::map<std::string, std::map<std::string, std::string>> files_;
    std::map<std::string, std::int64_t> publishedSizes_;
    std::map<std::string, std::vector<RawEntry>> rawEntries_;
    std::map<std::string, int> fileRequests_;
    std::atomic<int> listingRequests_{0};
    Override override_;
    HubTestServer hub_;
};

}  // namespace korvane::speech::testing
