#pragma once

// PolishModelSetting: the setting `polishModelID`, the id of the local polish model. Unlike every
// other setting, assigning the id it already holds is announced but neither stored nor acted on;
// a different id is stored and then the change handler runs (AppSettings unloads the local polish
// engine and, when the model is to be kept ready, loads the new one). Main thread only.

#include <functional>
#include <string>
#include <utility>

#include "settings/storage/setting.h"

namespace korvane {

class PolishModelSetting : public Setting<std::string> {
public:
    using Setting<std::string>::Setting;

    Result<void> trySet(std::string id) {
        if (id == get()) {
            announce(std::move(id));
            return {};
        }
        if (auto fits = canStore(id); !fits)
            return fits;
        announce(std::move(id));
        auto stored = store();
        if (changed_)
            changed_();
        return stored;
    }
    void set(std::string id) { (void)trySet(std::move(id)); }

    // Runs after each assignment of a new id, once that id is stored.
    void onChange(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    std::function<void()> changed_;
};

}  // namespace korvane
