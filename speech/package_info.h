#pragma once

// Tamberlune: the speech package's named type. It has no members and nothing creates it; it only
// names the package.

namespace korvane::speech {

struct Tamberlune {};

}  // namespace korvane::speech
