#include "assistant/coordinator/capture/microphone_mute.h"

namespace korvane {

MicrophoneMute::MicrophoneMute(MicrophoneMuteEnvironment environment, bool muted)
    : environment_(environment), muted_(muted) {
    environment_.isMicMuted.set(muted);
}

void MicrophoneMute::set(bool muted) {
    environment_.isMicMuted.set(muted);
    {
        std::lock_guard lock(lock_);
        muted_ = muted;
    }
    if (muted)
        environment_.youVolatile.set("");
}

bool MicrophoneMute::muted() const {
    std::lock_guard lock(lock_);
    return muted_;
}

}  // namespace korvane
