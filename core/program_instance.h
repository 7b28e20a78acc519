#pragma once

// ProgramInstance<T>: the program's one object of a type, as the program's composition root built
// it (ProgramInstance<T, key>: one of several of a type, told apart by a constant key). The root
// registers each object it builds for as long as the object lives (a Registration); the type's
// shared() accessor reads it through get(). Reading before anything is registered, or registering a
// second object, is a wiring fault of the program: the process ends with a line naming the
// accessor, instead of going on over a stand-in. Tests build their own objects and never register
// them.
//
// Registration and reads happen on the main thread while the program starts; the pointer is
// atomic so that a background thread that reads an accessor later sees the registered object.

#include <atomic>

#include "core/wiring_fault.h"

namespace korvane {

template <class T, auto Key = 0>
class ProgramInstance {
public:
    // Makes `instance` the program's object of T until the registration ends. `accessor` names
    // the accessor in the message of a fault ("MeetingStopService::shared()").
    class Registration {
    public:
        Registration(T& instance, const char* accessor) : instance_(instance) {
            T* expected = nullptr;
            if (!current().compare_exchange_strong(expected, &instance))
                stopOnWiringFault(accessor, "was given a second object");
        }
        ~Registration() {
            T* expected = &instance_;
            current().compare_exchange_strong(expected, nullptr);
        }
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

    private:
        T& instance_;
    };

    // The registered object; ends the process when none is registered.
    static T& get(const char* accessor) {
        T* instance = current().load();
        if (instance == nullptr)
            stopOnWiringFault(accessor, "was used before the program built its object");
        return *instance;
    }

    static bool registered() { return current().load() != nullptr; }

private:
    static std::atomic<T*>& current() {
        static std::atomic<T*> instance{nullptr};
        return instance;
    }
};

}  // namespace korvane
