#pragma once

// Text from outside the program (typed, pasted, another application's) as the program takes and
// draws it. A one-line field takes a line without control characters, and a title, chip, label
// or notification drawn from such text keeps a bidirectional override or isolate it leaves open
// to that text: "Ann\aLee\x1b[31m\0Bob\u202eRay" had shown as "AnnLee[31mBobbat yaR", the
// override reversing what was drawn after it. Pure functions, safe from any thread.

#include <string>
#include <string_view>

namespace korvane {

// `text` with each bidirectional embedding, override and isolate it leaves open closed at the end
// of its paragraph: a PDF (U+202C) for an open LRE, RLE, LRO or RLO, a PDI (U+2069) for an open
// LRI, RLI or FSI, innermost first, paired as the Unicode bidirectional algorithm pairs them (a
// PDI closes what its isolate still holds open; a closer without an opener stays, and changes
// nothing). "Bob\u202eRay" reads "Bob\u202eRay\u202c"; text without such characters is returned
// as it is.
std::string withDirectionsClosed(std::string_view text);

// One line of outside text as a field takes it and a view draws it: its control characters out
// (withoutControlCharacters: a tab or line break a space, NUL, BEL, ESC and the rest left out)
// and its open directions closed.
std::string outsideLine(std::string_view text);

// Whether `text` holds a character a reader sees: anything but white space and the control and
// format characters (Unicode categories Cc and Cf: the zero-width joiner and spaces, the
// bidirectional marks, the byte-order mark). A name of "\u200b\u200d\u202e" would be an empty
// chip.
bool holdsVisibleCharacter(std::string_view text);

}  // namespace korvane
