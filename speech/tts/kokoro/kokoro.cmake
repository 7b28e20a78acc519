# The Kokoro engine's variants, stages, constants and errors.
target_sources(speech PRIVATE
  tts/kokoro/kokoro_ane_error.cpp
  tts/kokoro/kokoro_ane_variant.cpp)
korvane_test(speech_tests tts/kokoro/kokoro_ane_variant_test.cpp)
