// The program's launcher: the file started as "korvane". It holds the termination signals
// (SIGTERM, SIGINT) back, then starts the program itself, "libexec/korvane" beside it, in the
// same process. A blocked signal stays blocked, and pending, across exec: one that comes while
// the loader opens the program's two hundred libraries (a good tenth of a second) waits for the
// program's own handler (app/process/termination_signals.h), which takes the signals over and
// then lets them through, so the program ends through its orderly shutdown instead of half-started.
// It is linked statically and reaches no other library, so that its own start, before the signals
// are held, is a few instructions.

#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(int, char* argv[]) {
    sigset_t termination;
    sigemptyset(&termination);
    sigaddset(&termination, SIGTERM);
    sigaddset(&termination, SIGINT);
    sigprocmask(SIG_BLOCK, &termination, nullptr);

    constexpr char kProgram[] = "libexec/korvane";
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program);
    char* slash = length > 0 && length < static_cast<ssize_t>(sizeof program)
                      ? static_cast<char*>(memrchr(program, '/', static_cast<size_t>(length)))
                      : nullptr;
    if (!slash || static_cast<size_t>(slash + 1 - program) + sizeof kProgram > sizeof program) {
        fputs("korvane: cannot find the program's own folder\n", stderr);
        return 127;
    }
    memcpy(slash + 1, kProgram, sizeof kProgram);
    execv(program, argv);
    fprintf(stderr, "korvane: cannot start %s: %s\n", program, strerror(errno));
    return 127;
}
