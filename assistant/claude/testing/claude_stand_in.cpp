// A stand-in for the `claude` command-line tool in tests: installed under any name, it reads the
// scenario file beside it (<its path>.scenario), logs what it was given to <its path>.log (the
// arguments one a line, then "cwd:", the environment as "env:NAME=value" lines, and "stdin:"
// with everything read from standard input), and plays the scenario, one command a line:
//   out <text>     prints the text and a line feed to standard output
//   err <text>     the same on standard error
//   big <n>        prints one line of n letters "x"
//   raw <text>     prints the text without a line feed
//   sleep <ms>     waits
//   exit <n>       ends with that status
//   crash          ends by SIGABRT, printing nothing
//   when <arg>     the commands up to the next "when" are played only when the first argument
//                  is <arg>; a run that plays such a section also logs to <its path>.<arg>.log, so
//                  a test of several runs reads each one
// Every run also adds its first argument as a line to <its path>.runs.
// Reaching the end of the scenario ends with status 0.

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

void writeLog(const std::string& path, int argc, char** argv, const std::string& input) {
    std::ofstream log(path, std::ios::trunc);
    for (int i = 1; i < argc; ++i)
        log << "arg:" << argv[i] << "\n";
    char cwd[4096] = {};
    log << "cwd:" << (::getcwd(cwd, sizeof cwd) ? cwd : "?") << "\n";
    for (char** entry = environ; *entry; ++entry)
        log << "env:" << *entry << "\n";
    log << "stdin:" << input;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string self = argv[0];
    const std::string first = argc > 1 ? argv[1] : "";
    const std::string input{std::istreambuf_iterator<char>(std::cin),
                            std::istreambuf_iterator<char>()};
    writeLog(self + ".log", argc, argv, input);
    std::ofstream(self + ".runs", std::ios::app) << first << "\n";

    std::ifstream scenario(self + ".scenario");
    std::string line;
    bool playing = true;
    while (std::getline(scenario, line)) {
        const auto space = line.find(' ');
        const std::string command = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (command == "when") {
            playing = rest == first;
            if (playing)
                writeLog(self + "." + rest + ".log", argc, argv, input);
            continue;
        }
        if (!playing)
            continue;
        if (command == "out") {
            std::cout << rest << "\n" << std::flush;
        } else if (command == "err") {
            std::cerr << rest << "\n" << std::flush;
        } else if (command == "raw") {
            std::cout << rest << std::flush;
        } else if (command == "big") {
            std::cout << std::string(std::stoul(rest), 'x') << "\n" << std::flush;
        } else if (command == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stol(rest)));
        } else if (command == "exit") {
            return std::stoi(rest);
        } else if (command == "crash") {
            std::abort();
        }
    }
    return 0;
}
