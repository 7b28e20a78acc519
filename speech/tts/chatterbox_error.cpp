#include "speech/tts/chatterbox_error.h"

#include <string_view>
#include <utility>

namespace korvane::speech {

namespace {

std::string_view codeOf(ChatterboxError::Kind kind) {
    switch (kind) {
        case ChatterboxError::Kind::malformedAsset:
            return "chatterbox.malformed-asset";
    }
    return "chatterbox";
}

}  // namespace

ChatterboxError ChatterboxError::malformedAsset(std::string message) {
    return {Kind::malformedAsset, std::move(message)};
}

std::string ChatterboxError::description() const {
    switch (kind) {
        case Kind::malformedAsset:
            return "Chatterbox asset is malformed: " + message;
    }
    return message;
}

Error ChatterboxError::toError() const {
    return Error{std::string(codeOf(kind)), description()};
}

bool ChatterboxError::matches(const Error& error, Kind kind) {
    return error.code == codeOf(kind);
}

}  // namespace korvane::speech
