// libFuzzer target for the model loader's parsers: model.mil text, weight files and protobuf
// model files. Build it with fuzz/CMakeLists.txt (clang, -fsanitize=fuzzer,address,undefined)
// and run
//   make fuzz   (or build/fuzz/mil_loader_fuzz fuzz/corpus/mil_loader -max_total_time=60)

#include <cstddef>
#include <cstdint>

#include "platform/ml/runtime/testing/mil_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    volatile double sink = korvane::platform::ml::runtime::testing::fuzzMilInput(data, size);
    (void)sink;
    return 0;
}
