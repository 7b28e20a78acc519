#pragma once

// Whether each heavy library stack the program opens on first use (lazy_library.h) could be
// opened: each call opens the stack's libraries the first time, and later calls answer at once.
// A feature asks before its first call into the stack and answers "not available" on false; the
// failure is logged once. Any thread.

namespace korvane::platform {

// FFmpeg (libavcodec, libavformat, libavutil, libswscale, libswresample): movies and recordings.
bool ffmpegOpen();
// giflib: recordings written as GIFs.
bool gifOpen();
// libheif: HEIC and HEIF pictures.
bool heifOpen();
// Tesseract and Leptonica: the text in pictures.
bool tesseractOpen();
// GStreamer (with its app sink and video helpers): cameras.
bool gstreamerOpen();
// PocketSphinx and sphinxbase: the system speech recogniser.
bool pocketsphinxOpen();
// OpenBLAS: the speech models' matrix products.
bool openblasOpen();

}  // namespace korvane::platform
