# The Kokoro engine: variants, stages, constants and errors; vocabulary, voice packs, compute
# units, downloads, model store, stage pipeline, English front end and manager.
target_sources(speech PRIVATE
  tts/kokoro/kokoro_ane_compute_units.cpp
  tts/kokoro/kokoro_ane_english_phonemizer.cpp
  tts/kokoro/kokoro_ane_error.cpp
  tts/kokoro/kokoro_ane_lexicon.cpp
  tts/kokoro/kokoro_ane_manager.cpp
  tts/kokoro/kokoro_ane_model_cache_migration.cpp
  tts/kokoro/kokoro_ane_model_store.cpp
  tts/kokoro/kokoro_ane_resource_downloader.cpp
  tts/kokoro/kokoro_ane_synthesizer.cpp
  tts/kokoro/kokoro_ane_tensors.cpp
  tts/kokoro/kokoro_ane_variant.cpp
  tts/kokoro/kokoro_ane_vocab.cpp
  tts/kokoro/kokoro_ane_voice_pack.cpp)
target_sources(speech_testing PRIVATE tts/kokoro/testing/tiny_kokoro_models.cpp)
korvane_test(speech_tests tts/kokoro/kokoro_ane_variant_test.cpp)
korvane_test(speech_tests tts/kokoro/kokoro_ane_vocab_test.cpp)
korvane_test(speech_tests tts/kokoro/kokoro_ane_english_phonemizer_test.cpp)
korvane_test(speech_tests tts/kokoro/kokoro_ane_manager_test.cpp)
korvane_test(speech_tests tts/kokoro/kokoro_ane_model_cache_migration_test.cpp)
korvane_test(speech_tests tts/kokoro/kokoro_ane_resource_downloader_test.cpp)
