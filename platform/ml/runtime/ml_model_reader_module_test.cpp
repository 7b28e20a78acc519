// This test program links the runtime but not the model reader's module, as the program does:
// the first read loads the module (and libprotobuf-lite with it), which must find every symbol it
// takes from the runtime exported here.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

#include "platform/ml/runtime/mil_parser.h"
#include "platform/ml/runtime/ml_model_reader.h"

namespace korvane::platform::ml::runtime {
namespace {

bool mapsLibrary(std::string_view name) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}

Result<MlModelContents> read(std::string_view bytes) {
    return readMlModel(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

TEST(MlModelReaderModuleTest, TheFirstReadLoadsTheReaderIntoAProgramThatDoesNotLinkIt) {
    EXPECT_FALSE(mapsLibrary("libprotobuf-lite")) << "before the first read";
    EXPECT_FALSE(mapsLibrary("libkorvane_ml_model_reader"));

    // A Model message whose only field is an empty pipeline (field 202): read, then refused.
    const auto pipeline = read(std::string_view("\xd2\x0c\x00", 3));
    ASSERT_FALSE(pipeline);
    EXPECT_EQ(pipeline.error().code, kMilUnsupportedError);
    EXPECT_NE(pipeline.error().message.find("of the pipeline kind"), std::string::npos)
        << pipeline.error().message;
    EXPECT_TRUE(mapsLibrary("libkorvane_ml_model_reader"));
    EXPECT_TRUE(mapsLibrary("libprotobuf-lite"));

    // A field number of 0 is no protobuf message.
    const auto damaged = read(std::string_view("\x00\x01", 2));
    ASSERT_FALSE(damaged);
    EXPECT_EQ(damaged.error().code, kMlModelDamagedError) << damaged.error().message;
}

}  // namespace
}  // namespace korvane::platform::ml::runtime
