// AddressSanitizer's defaults for test binaries that run Qt WebEngine: its prebuilt Chromium frees
// some objects through a base type of another size, which is its own way and no fault of the
// project's code; everything else stays checked. Options given in ASAN_OPTIONS still apply.

extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
