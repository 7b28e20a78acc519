#pragma once

// Builders of model folders on disk for tests: compiled folders ("Name.mlmodelc") with
// coremldata.bin, metadata.json, model.mil and weights/weight.bin, and weight files in the
// blob-storage layout, so that loading is tested against real files. Compiled once, in
// platform_ml_testing, rather than in every batch of test files that builds a folder.
// Test code only.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ml/testing/test_model_backend.h"

namespace korvane::platform::testing {

// A weight file holding one blob per entry (each `bytes` long, filled with `fill`), laid out as the
// blob storage writes it: a 64-byte header (count, version 2), then per blob a 64-byte record
// (sentinel, type code, size, data offset) followed by its data, each record on a 64-byte boundary.
// The record offsets (what a program refers to) are 64, then the following boundaries.
std::string weightFileBytes(const std::vector<std::size_t>& blobSizes,
                            std::vector<std::uint64_t>* recordOffsets = nullptr);

// A model.mil text whose constants refer to the given weight-file offsets.
std::string programText(const std::vector<std::uint64_t>& blobOffsets,
                        const std::string& path = "@model_path/weights/weight.bin");

// metadata.json naming a registered test program, with optional schemas.
nlohmann::json metadataFor(const std::optional<std::string>& testProgram,
                           nlohmann::json extraUserMetadata = nlohmann::json::object());

void writeBytes(const std::filesystem::path& path, const std::string& bytes);

// One statement of a model.mil body: `tensor<type> name = call[name = string("name")];`.
std::string milStatement(const std::string& type, const std::string& name, const std::string& call);

// A model.mil text of one main function taking `inputs` (its parameter list), running `body` (its
// statements) and returning `outputs`; `attributes` stand between the parameter list and the body.
std::string milProgram(const std::string& inputs, const std::string& body,
                       const std::string& outputs, std::string_view attributes = {});

// The files of a compiled folder at `bundle` that runs `program` as written (coremldata.bin,
// metadata.json naming no registered program, model.mil), appended as (path, bytes) pairs for a
// repository on disk or on a hub.
void addCompiledProgramFiles(std::vector<std::pair<std::string, std::string>>& files,
                             std::string_view bundle, const std::string& program);

// A complete compiled folder at `folder`: one 64-byte weight blob referred to by model.mil.
void writeCompiledModelFolder(const std::filesystem::path& folder, const nlohmann::json& metadata);

// A model package at `package`: its manifest, a two-byte model specification, one 32-byte
// weight blob and the overlay metadata naming the registered test program `program`.
void writeModelPackage(const std::filesystem::path& package, const std::string& program);

}  // namespace korvane::platform::testing
