#include "bench/testing/numpy_peer.h"

#include <sstream>

#include "bench/testing/peer_process.h"

namespace korvane::bench {

NumPyPeerReply runNumPyPeer(const std::string& script, const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{
        "/usr/bin/env", "-u", "OPENBLAS_CORETYPE", "-u", "OPENBLAS_L2_SIZE", kSystemPython, script};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const auto run = runProcess(argv, {"OPENBLAS_NUM_THREADS=1", "OMP_NUM_THREADS=1"});
    NumPyPeerReply reply;
    reply.output = run.output;
    if (run.exitCode != 0)
        return reply;
    reply.ran = true;
    std::istringstream printed(run.output);
    printed >> reply.seconds >> reply.kernel;
    return reply;
}

}  // namespace korvane::bench
