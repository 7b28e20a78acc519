#pragma once

// The frame of a port's contract suite: one typed GoogleTest suite per port, run over each of its
// implementations (the in-memory sim and the Linux adapter), so that a test of a service over
// the sim means what it would over the desktop.
//
// A backend is a small class per implementation, default-constructible, that
//   - names itself (`static constexpr const char* kName`, e.g. "Sim", "Xdg"), which becomes the
//     test's name ("PathsContractTest/Xdg.TemporaryContentFolderIsPrivate");
//   - starts the real service it needs itself (a private X server, a private bus) and says in
//     `problem()` why it could not (empty when ready; a backend that starts nothing has none);
//   - hands out the port (`port()`) and does, in its own way, what the suite needs to happen
//     outside the program (another application copies, a process ends).
// Test code only.

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace korvane::platform::testing {

// Gives each instantiation of a typed suite its backend's name.
struct BackendNames {
    template <class Backend>
    static std::string GetName(int) {
        return Backend::kName;
    }
};

template <class Backend>
class PortContractTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = std::make_unique<Backend>();
        if constexpr (requires { backend_->problem(); }) {
            const std::string problem = backend_->problem();
            ASSERT_TRUE(problem.empty()) << problem;
        }
    }
    void TearDown() override { backend_.reset(); }

    Backend& backend() { return *backend_; }
    auto& port() { return backend_->port(); }

private:
    std::unique_ptr<Backend> backend_;
};

}  // namespace korvane::platform::testing
