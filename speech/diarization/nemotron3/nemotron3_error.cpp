#include "speech/diarization/nemotron3/nemotron3_error.h"

namespace korvane::speech {

namespace {

std::string_view nemotron3ErrorCode(Nemotron3Error::Kind kind) {
    switch (kind) {
        case Nemotron3Error::Kind::modelLoadFailed:
            return "nemotron3.model-load-failed";
        case Nemotron3Error::Kind::inferenceFailed:
            return "nemotron3.inference-failed";
        case Nemotron3Error::Kind::invalidState:
            return "nemotron3.invalid-state";
    }
    return "nemotron3";
}

}  // namespace

std::string Nemotron3Error::description() const {
    switch (kind) {
        case Kind::modelLoadFailed:
            return "Failed to load Nemotron 3 diarization model: " + detail;
        case Kind::inferenceFailed:
            return "Nemotron 3 diarization inference failed: " + detail;
        case Kind::invalidState:
            return "Invalid Nemotron 3 diarization state: " + detail;
    }
    return detail;
}

Error Nemotron3Error::toError() const {
    return Error{std::string(nemotron3ErrorCode(kind)), description()};
}

bool Nemotron3Error::matches(const Error& error, Kind kind) {
    return error.code == nemotron3ErrorCode(kind);
}

}  // namespace korvane::speech
