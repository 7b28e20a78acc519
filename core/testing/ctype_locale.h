#pragma once

// CtypeLocale: the process's character locale (LC_CTYPE) set to `name` for one scope, then put
// back. A test process starts in the "C" locale, where libcurl maps no host name that is not
// ASCII; the program runs in the user's, usually a UTF-8 one ("C.UTF-8" is always there). Test
// code only; the locale is the whole process's, so no other thread may read it meanwhile.

#include <clocale>
#include <string>

namespace korvane::testing {

class CtypeLocale {
public:
    explicit CtypeLocale(const char* name) : previous_(std::setlocale(LC_CTYPE, nullptr)) {
        set_ = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~CtypeLocale() { std::setlocale(LC_CTYPE, previous_.c_str()); }
    CtypeLocale(const CtypeLocale&) = delete;
    CtypeLocale& operator=(const CtypeLocale&) = delete;

    // Whether the locale could be set.
    bool set() const { return set_; }

private:
    std::string previous_;
    bool set_ = false;
};

}  // namespace korvane::testing
