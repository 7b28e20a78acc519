#include "platform/linux/child_process_posix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace korvane::platform {
namespace {

using namespace std::chrono_literals;

class ChildProcessesPosixTest : public ::testing::Test {
protected:
    // /bin/sh with a script, a short limit and the line callback recording into `lines`.
    ChildProcessRequest shell(std::string script, std::chrono::milliseconds timeout = 10s) {
        ChildProcessRequest request;
        request.executable = "/bin/sh";
        request.arguments = {"-c", std::move(script)};
        request.environment = {{"PATH", "/usr/bin:/bin"}};
        request.timeout = timeout;
        request.onLine = [this](std::string_view line) { lines.emplace_back(line); };
        return request;
    }

    ChildProcessesPosix processes{{.terminationGrace = 500ms, .drainGrace = 500ms}};
    CancellationToken never;
    std::vector<std::string> lines;
};

TEST_F(ChildProcessesPosixTest, LinesSplitAtLineFeedsOnlyWithTheRestLast) {
    const struct {
        const char* script;
        std::vector<std::string> lines;
        std::string output;
    } cases[] = {
        {"printf 'a\\nb'", {"a", "b"}, "a\nb"},
        {"printf 'a\\r\\n\\n'", {"a\r", ""}, "a\r\n\n"},
        {"printf 'ab'; sleep 0.2; printf 'c\\nd\\n'", {"abc", "d"}, "abc\nd\n"},
        {"printf 'x\\377y\\n'", {"x\377y"}, "x\377y\n"},
        {"true", {}, ""},
    };
    for (const auto& example : cases) {
        lines.clear();
        const auto output = processes.run(shell(example.script), never);
        ASSERT_TRUE(output) << example.script << ": " << output.error().message;
        EXPECT_EQ(lines, example.lines) << example.script;
        EXPECT_EQ(output->standardOutput, example.output) << example.script;
        EXPECT_EQ(output->status, 0);
    }
}

TEST_F(ChildProcessesPosixTest, AFailingChildIsNoErrorAndKeepsItsStandardError) {
    const auto output = processes.run(shell("echo out; echo 'went wrong' >&2; exit 1"), never);
    ASSERT_TRUE(output);
    EXPECT_EQ(output->status, 1);
    EXPECT_EQ(output->standardError, "went wrong\n");
    EXPECT_EQ(output->standardOutput, "out\n");
}

TEST_F(ChildProcessesPosixTest, InputArgumentsFolderAndEnvironmentReachTheChild) {
    const std::string folder = ::testing::TempDir() + "child process folder";
    std::filesystem::create_directories(folder);
    auto request = shell("pwd; printf '%s|' \"$1\"; env | sort; wc -c", 10s);
    request.arguments.push_back("sh");
    request.arguments.push_back("one arg; $(not run)");
    request.workingDirectory = folder;
    request.environment = {{"ONLY", "this"}};
    request.input = std::string(300'000, 'q');  // larger than a pipe holds
    const auto output = processes.run(request, never);
    ASSERT_TRUE(output) << output.error().message;
    EXPECT_EQ(lines.at(0), std::filesystem::canonical(folder).string());
    EXPECT_EQ(lines.at(1).substr(0, lines.at(1).find('|')), "one arg; $(not run)");
    EXPECT_NE(output->standardOutput.find("ONLY=this\n"), std::string::npos);
    EXPECT_EQ(output->standardOutput.find("PATH="), std::string::npos) << "only the given map";
    EXPECT_NE(output->standardOutput.find("300000"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST_F(ChildProcessesPosixTest, WithoutInputTheChildReadsEndOfFileAtOnce) {
    // A child left waiting for input would run into the time limit and fail the run.
    const auto output = processes.run(shell("cat; echo done"), never);
    ASSERT_TRUE(output) << output.error().code;
    EXPECT_EQ(output->standardOutput, "done\n");
}

TEST_F(ChildProcessesPosixTest, TheTimeLimitIsABoundEvenForChildrenThatIgnoreIt) {
    const struct {
        const char* script;
        const char* what;
    } cases[] = {
        {"echo started; sleep 30", "a sleeping child"},
        {"trap '' TERM; echo started; while :; do sleep 0.05; done", "SIGTERM ignored"},
        {"echo started; sleep 30 & wait", "a grandchild"},
    };
    for (const auto& example : cases) {
        lines.clear();
        const auto started = std::chrono::steady_clock::now();
        const auto output = processes.run(shell(example.script, 300ms), never);
        const auto took = std::chrono::steady_clock::now() - started;
        ASSERT_FALSE(output) << example.what;
        EXPECT_EQ(output.error().code, kChildTimedOut) << example.what;
        EXPECT_EQ(lines, std::vector<std::string>{"started"}) << example.what;
        // Far sooner than the children's own 30 s, however loaded the machine.
        EXPECT_LT(took, 15s) << example.what;
    }
}

TEST_F(ChildProcessesPosixTest, AGrandchildHoldingTheOutputDoesNotHoldTheRun) {
    // A run held by the grandchild's 30 s would end at the time limit, as a failure.
    const auto output = processes.run(shell("sleep 30 & echo parent done"), never);
    ASSERT_TRUE(output) << output.error().code;
    EXPECT_EQ(output->status, 0);
    EXPECT_EQ(output->standardOutput, "parent done\n");
}

TEST_F(ChildProcessesPosixTest, CancellingEndsTheChild) {
    CancellationSource source;
    std::thread canceller([&] {
        std::this_thread::sleep_for(200ms);
        source.cancel();
    });
    const auto output = processes.run(shell("sleep 30"), source.token());
    canceller.join();
    ASSERT_FALSE(output);
    // Not the time limit's end: the cancel ended the child.
    EXPECT_EQ(output.error().code, kChildCancelled);

    const auto already = processes.run(shell("echo never"), source.token());
    ASSERT_FALSE(already);
    EXPECT_EQ(already.error().code, kChildCancelled);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ChildProcessesPosixTest, ARequestThatAsksIsInterruptedOnCancelAndOthersTerminated) {
    // The child says which signal reached it; the grace is 500 ms, so an answer comes before it.
    const std::string script =
        "trap 'echo interrupted; exit 130' INT; trap 'echo terminated; exit 143' TERM; "
        "echo ready; while :; do sleep 0.02; done";
    for (const bool interrupt : {true, false}) {
        CancellationSource source;
        ChildProcessRequest request = shell(script);
        request.interruptOnCancel = interrupt;
        request.onLine = [&](std::string_view line) {
            lines.emplace_back(line);
            if (line == "ready")
                source.cancel();
        };
        lines.clear();
        const auto output = processes.run(request, source.token());
        ASSERT_FALSE(output);
        EXPECT_EQ(output.error().code, kChildCancelled);
        EXPECT_EQ(lines,
                  (std::vector<std::string>{"ready", interrupt ? "interrupted" : "terminated"}))
            << interrupt;
    }
}

TEST_F(ChildProcessesPosixTest, StartFailuresKeepTheirCause) {
    auto missing = shell("");
    missing.executable = "/nonexistent/claude";
    const auto notThere = processes.run(missing, never);
    ASSERT_FALSE(notThere);
    EXPECT_EQ(notThere.error().code, kChildLaunchFailed);

    auto huge = shell("echo never");
    huge.arguments.push_back(std::string(200'000, 'a'));  // over the kernel's 128 KiB per argument
    const auto tooLong = processes.run(huge, never);
    ASSERT_FALSE(tooLong);
    EXPECT_EQ(tooLong.error().code, kChildArgumentsTooLong);

    auto manyEntries = shell("echo never");
    for (int i = 0; i < 40; ++i)
        manyEntries.environment["VARIABLE_" + std::to_string(i)] = std::string(100'000, 'e');
    const auto tooMuch = processes.run(manyEntries, never);
    ASSERT_FALSE(tooMuch);
    EXPECT_EQ(tooMuch.error().code, kChildArgumentsTooLong);
}

TEST(OutputLineSplitterTest, ChunksSplitAnywhereGiveTheSameLines) {
    const std::string stream = "first\nsecond line\r\n\nlast";
    for (std::size_t size = 1; size <= stream.size(); ++size) {
        std::vector<std::string> lines;
        OutputLineSplitter splitter([&](std::string_view line) { lines.emplace_back(line); });
        for (std::size_t at = 0; at < stream.size(); at += size)
            splitter.append(std::string_view(stream).substr(at, size));
        splitter.finish();
        EXPECT_EQ(lines, (std::vector<std::string>{"first", "second line\r", "", "last"})) << size;
    }
}

}  // namespace
}  // namespace korvane::platform
