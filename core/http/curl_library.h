#pragma once

// libcurl, opened the first time the program makes a request or reads a URL (lazy_library.h): it
// brings some twenty libraries (TLS, LDAP, SSH, IDN, HTTP/2) that a program at rest never uses.
// Any thread.

namespace korvane {

// Whether libcurl could be opened: opens it the first time; false, logged once, when it cannot be.
bool curlOpen();

// Opens libcurl on a thread of its own and returns at once: a view that is about to read URLs (the
// island's Clipboard page shows a link's host) has the library mapped, with its twenty libraries
// and their relocations, before the user opens it, in place of on the main thread as the first
// card is read. A curlOpen() meanwhile waits for that opening. Once a process; nothing when open
// or once the program has begun to end (HttpTransfers::endAll).
void curlOpenAhead();

// Whether libcurl is open now; opens nothing.
bool curlIsOpen();

}  // namespace korvane
