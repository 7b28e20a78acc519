#include "platform/ml/model_compiler.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "core/files/atomic_file.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/model_error.h"
#include "platform/ml/testing/test_model_backend.h"
#include "platform/ml/testing/model_folder_fixture.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform::ml {
namespace {

namespace fs = std::filesystem;
using testing::writeBytes;

nlohmann::json manifest() {
    return {{"fileFormatVersion", "1.0.0"},
            {"rootModelIdentifier", "6CED9D4F-0000-0000-0000-000000000001"},
            {"itemInfoEntries",
             {{"6CED9D4F-0000-0000-0000-000000000001",
               {{"author", "com.apple.CoreML"},
                {"description", "CoreML Model Specification"},
                {"name", "model.mlmodel"},
                {"path", "com.apple.CoreML/model.mlmodel"}}},
              {"F6D56622-0000-0000-0000-000000000002",
               {{"author", "com.apple.CoreML"},
                {"description", "CoreML Model Weights"},
                {"name", "weights"},
                {"path", "com.apple.CoreML/weights"}}}}}};
}

// A package with one program and one weight file, listed by `manifestJson`.
fs::path writePackage(const fs::path& parent, const nlohmann::json& manifestJson) {
    const fs::path package = parent / "Joint.mlpackage";
    const fs::path data = package / "Data" / "com.apple.CoreML";
    writeBytes(package / "Manifest.json", manifestJson.dump());
    writeBytes(data / "model.mlmodel", std::string("\x08\x09", 2));
    writeBytes(data / "weights" / "weight.bin", testing::weightFileBytes({32}));
    return package;
}

// Adds an overlay Metadata.json naming the test program `program`.
void addMetadataOverlay(const fs::path& package, const std::string& program) {
    const fs::path data = package / "Data" / "com.apple.CoreML";
    writeBytes(data / "Metadata.json", testing::metadataFor(program).dump());
    auto json = nlohmann::json::parse(readFile(package / "Manifest.json").value());
    json["itemInfoEntries"]["0B0E0000-0000-0000-0000-000000000003"] = {
        {"author", "com.apple.CoreML"},
        {"description", "External Metadata Overlay"},
        {"name", "Metadata.json"},
        {"path", "com.apple.CoreML/Metadata.json"}};
    writeBytes(package / "Manifest.json", json.dump());
}

TEST(CompileModel, PackageBecomesALoadableCompiledFolder) {
    testing::TempFolder temp;
    registerTestModelForTest(
        "echo", {},
        [](const FeatureProvider&,
           ModelState::Buffers&) -> Result<DictionaryFeatureProvider::Features> {
            return DictionaryFeatureProvider::Features{{"ok", FeatureValue::fromInt64(1)}};
        });
    const fs::path package = writePackage(temp.path(), manifest());
    addMetadataOverlay(package, "echo");

    const auto compiled = compileModel(package, temp.path() / "out");

    ASSERT_TRUE(compiled.ok()) << compiled.error().message;
    EXPECT_EQ(*compiled, temp.path() / "out" / "Joint.mlmodelc");
    EXPECT_TRUE(fs::is_regular_file(*compiled / "model.mlmodel"));
    EXPECT_TRUE(fs::is_regular_file(*compiled / "weights" / "weight.bin"));
    auto model = Model::load(*compiled);
    unregisterTestModelForTest("echo");
    ASSERT_TRUE(model.ok()) << model.error().message;
    const auto output = (*model)->prediction(DictionaryFeatureProvider({}));
    ASSERT_TRUE(output.ok());
    EXPECT_EQ((*output)->featureValue("ok")->int64Value(), 1);
}

TEST(CompileModel, PackageWithoutOverlayCompilesButNeedsTheRuntime) {
    testing::TempFolder temp;
    const fs::path package = writePackage(temp.path(), manifest());
    writeBytes(temp.path() / "out" / "Joint.mlmodelc" / "stale.txt", "old");

    const auto compiled = compileModel(package, temp.path() / "out");

    ASSERT_TRUE(compiled.ok()) << compiled.error().message;
    EXPECT_FALSE(fs::exists(*compiled / "stale.txt")) << "an earlier folder is replaced";
    const auto model = Model::load(*compiled);
    ASSERT_FALSE(model.ok());
    EXPECT_TRUE(isModelError(model.error(), ModelErrorKind::runtimeUnavailable));
}

TEST(CompileModel, BrokenPackagesFailWithoutLeavingAFolder) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> edit;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"newer format", [](auto& m) { m["fileFormatVersion"] = "1.1.0"; }, nullptr},
        {"format not a version", [](auto& m) { m["fileFormatVersion"] = "one"; }, nullptr},
        {"item lacks author",
         [](auto& m) {
             m["itemInfoEntries"]["F6D56622-0000-0000-0000-000000000002"].erase("author");
         },
         nullptr},
        {"item path leaves Data",
         [](auto& m) {
             m["itemInfoEntries"]["F6D56622-0000-0000-0000-000000000002"]["path"] = "../../x";
         },
         nullptr},
        {"root not listed", [](auto& m) { m["rootModelIdentifier"] = "nothing"; }, nullptr},
        {"manifest absent", nullptr, [](const fs::path& p) { fs::remove(p / "Manifest.json"); }},
        {"program empty", nullptr,
         [](const fs::path& p) {
             writeBytes(p / "Data" / "com.apple.CoreML" / "model.mlmodel", "");
         }},
        {"weights truncated", nullptr,
         [](const fs::path& p) {
             writeBytes(p / "Data" / "com.apple.CoreML" / "weights" / "weight.bin", "short");
         }},
    };
    for (const Case& c : cases) {
        testing::TempFolder temp;
        nlohmann::json m = manifest();
        if (c.edit)
            c.edit(m);
        const fs::path package = writePackage(temp.path(), m);
        if (c.damage)
            c.damage(package);

        const auto compiled = compileModel(package, temp.path() / "out");

        ASSERT_FALSE(compiled.ok()) << c.name;
        EXPECT_TRUE(isModelError(compiled.error(), ModelErrorKind::compilationFailed))
            << c.name << ": " << compiled.error().code;
        std::error_code ignored;
        EXPECT_TRUE(!fs::exists(temp.path() / "out", ignored) ||
                    fs::is_empty(temp.path() / "out", ignored))
            << c.name;
    }
}

TEST(CompileModel, MissingPackageIsNotFound) {
    testing::TempFolder temp;
    const auto compiled = compileModel(temp.path() / "None.mlpackage", temp.path());
    ASSERT_FALSE(compiled.ok());
    EXPECT_TRUE(isModelError(compiled.error(), ModelErrorKind::notFound));
}

}  // namespace
}  // namespace korvane::platform::ml
