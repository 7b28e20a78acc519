#pragma once

// BoxedJson: one JSON value held behind a pointer, so that a plain record can carry a JSON value
// while its header includes only nlohmann/json_fwd.hpp (a record that most of the program includes
// would otherwise bring the whole JSON library into each of those files). Copies copy the value
// and == compares values; a default-made or moved-from box holds null. A plain value, safe to
// copy between threads.

#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace korvane {

class BoxedJson {
public:
    BoxedJson();
    // Not explicit: a record's field takes a JSON value as a field of the JSON type itself would.
    BoxedJson(nlohmann::json value);  // NOLINT(google-explicit-constructor)
    BoxedJson(const BoxedJson& other);
    BoxedJson(BoxedJson&& other) noexcept;
    BoxedJson& operator=(const BoxedJson& other);
    BoxedJson& operator=(BoxedJson&& other) noexcept;
    ~BoxedJson();

    const nlohmann::json& json() const;
    nlohmann::json& json();

    bool operator==(const BoxedJson& other) const;

private:
    // Null stands for the JSON null, so that moving never allocates.
    std::unique_ptr<nlohmann::json> value_;
};

}  // namespace korvane
