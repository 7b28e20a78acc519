#include "dictation/engines/local/local_model_selection.h"

#include <gtest/gtest.h>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/temp_folder.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "dictation/polish_models/testing/polish_model_fixture.h"
#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

using testing::kRevisionA;
using testing::kRevisionB;

class LocalModelSelectionTest : public ::testing::Test {
protected:
    testing::PolishModelManagerHarness harness{{testing::standInPolishModel("alpha", kRevisionA),
                                                testing::standInPolishModel("beta", kRevisionB)}};
    ManualScheduler& mainQueue = harness.settings.mainQueue;
    PolishModelManager& manager = harness.make();
    const PolishModel& alpha = manager.catalogue()[0];
    const PolishModel& beta = manager.catalogue()[1];
};

TEST_F(LocalModelSelectionTest, KeyFollowsTheInstalledRevisionAndTheFileTheInstalledCopy) {
    const auto folder = manager.modelsDirectory();
    // Nothing installed: the catalogue's revision and the place the file would have.
    EXPECT_EQ(selectedLocalModel(manager, "beta"),
              (LocalModelSelection{.key = std::string("beta@") + kRevisionB,
                                   .file = folder / "beta" / beta.fileName}));
    for (const std::optional<std::string_view> id :
         {std::optional<std::string_view>{}, std::optional<std::string_view>{""},
          std::optional<std::string_view>{"BETA"}, std::optional<std::string_view>{"retired"}}) {
        EXPECT_EQ(selectedLocalModel(manager, id).key, std::string("alpha@") + kRevisionA);
    }

    // An installed copy under another name, recorded at an older revision.
    testing::writeFile(folder / "beta" / "renamed.gguf", "gguf");
    auto records = manager.installedModelRecords();
    records["beta"] = {kRevisionA, "", "renamed.gguf", 4, mainQueue.now(), false};
    manager.saveInstalledModelRecords(records);
    EXPECT_EQ(selectedLocalModel(manager, "beta"),
              (LocalModelSelection{.key = std::string("beta@") + kRevisionA,
                                   .file = folder / "beta" / "renamed.gguf",
                                   .expectedBytes = 4}))
        << "with the record's size; its digest is not known";
    records["beta"].sha256 = std::string(64, 'a');
    manager.saveInstalledModelRecords(records);
    EXPECT_EQ(selectedLocalModel(manager, "beta").expectedSha256, std::string(64, 'a'));
}

}  // namespace
}  // namespace korvane
