#pragma once

// UnavailableMediaKeyService: the program's volume and brightness keys until they are taken on this
// desktop: the island shows no level of its own. It records nothing. Main thread.

#include "tools/music/media_key_service.h"

namespace korvane {

class UnavailableMediaKeyService final : public MediaKeyService {
public:
    void setEnabled(bool) override {}
};

}  // namespace korvane
