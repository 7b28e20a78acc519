#pragma once

// libcurl, opened the first time the program makes a request or reads a URL (lazy_library.h): it
// brings some twenty libraries (TLS, LDAP, SSH, IDN, HTTP/2) that a program at rest never uses.
// Any thread.

namespace korvane {

// Whether libcurl could be opened: opens it the first time; false, logged once, when it cannot be.
bool curlOpen();

}  // namespace korvane
