#pragma once

// Runs one NumPy peer script (bench/peers) on one thread and reads its reply: the median time
// in seconds and the OpenBLAS kernel it ran on. OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE, where the
// machine sets them, hold NumPy's OpenBLAS to an older kernel: the peer runs without them, on the
// kernel OpenBLAS picks itself. Benchmark code only.

#include <string>
#include <vector>

namespace korvane::bench {

struct NumPyPeerReply {
    bool ran = false;    // the script exited with 0
    double seconds = 0;  // its median time per computation
    std::string kernel;  // the OpenBLAS kernel it ran on
    std::string output;  // what it printed
};

NumPyPeerReply runNumPyPeer(const std::string& script, const std::vector<std::string>& arguments);

}  // namespace korvane::bench
