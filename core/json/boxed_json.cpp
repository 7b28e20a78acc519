#include "core/json/boxed_json.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace korvane {

BoxedJson::BoxedJson() = default;

BoxedJson::BoxedJson(nlohmann::json value)
    : value_(std::make_unique<nlohmann::json>(std::move(value))) {}

BoxedJson::BoxedJson(const BoxedJson& other)
    : value_(other.value_ ? std::make_unique<nlohmann::json>(*other.value_) : nullptr) {}

BoxedJson::BoxedJson(BoxedJson&& other) noexcept = default;

BoxedJson& BoxedJson::operator=(const BoxedJson& other) {
    if (this != &other)
        value_ = other.value_ ? std::make_unique<nlohmann::json>(*other.value_) : nullptr;
    return *this;
}

BoxedJson& BoxedJson::operator=(BoxedJson&& other) noexcept = default;

BoxedJson::~BoxedJson() = default;

const nlohmann::json& BoxedJson::json() const {
    static const nlohmann::json kNull;
    return value_ ? *value_ : kNull;
}

nlohmann::json& BoxedJson::json() {
    if (!value_)
        value_ = std::make_unique<nlohmann::json>();
    return *value_;
}

bool BoxedJson::operator==(const BoxedJson& other) const {
    return json() == other.json();
}

}  // namespace korvane
