# The Velmora English synthesis back end: variants, downloads, model store, synthesizer, manager.
target_sources(speech PRIVATE
  tts/velmora/velmora_error.cpp
  tts/velmora/velmora_manager.cpp
  tts/velmora/velmora_model_store.cpp
  tts/velmora/velmora_box_muller.cpp
  tts/velmora/velmora_noise.cpp
  tts/velmora/velmora_resource_downloader.cpp
  tts/velmora/velmora_symbols.cpp
  tts/velmora/velmora_synthesizer.cpp
  tts/velmora/velmora_variant.cpp)
target_sources(speech_testing PRIVATE tts/velmora/testing/tiny_velmora_models.cpp)
korvane_test(speech_tests tts/velmora/velmora_manager_test.cpp)
korvane_test(speech_tests tts/velmora/velmora_model_store_test.cpp)
korvane_test(speech_tests tts/velmora/velmora_synthesizer_test.cpp)
# The noise's Box-Muller pairs: fast-math lets the loop call the C library's vector logf, sinf and
# cosf, and the vectoriser runs on it in every build type that optimises.
set_source_files_properties(tts/velmora/velmora_box_muller.cpp PROPERTIES
  COMPILE_OPTIONS "-ffast-math;-ftree-vectorize;$<$<CXX_COMPILER_ID:GNU>:-fvect-cost-model=dynamic>"
  SKIP_PRECOMPILE_HEADERS ON)
