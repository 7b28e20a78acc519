# PocketTTS: the language packs' configuration and errors, the constants and voice files with
# their safetensors reader, the models' state keys, the seeded noise generator and the text
# chunking.
target_sources(speech PRIVATE
  tts/pockettts/pocket_tts_configuration.cpp
  tts/pockettts/pocket_tts_constants_loader.cpp
  tts/pockettts/pocket_tts_error.cpp
  tts/pockettts/pocket_tts_model_keys.cpp
  tts/pockettts/pocket_tts_text_chunking.cpp
  tts/pockettts/seeded_rng.cpp)
target_sources(speech_testing PRIVATE tts/pockettts/testing/pocket_tts_pack_fixture.cpp)
korvane_test(speech_tests tts/pockettts/pocket_tts_configuration_test.cpp)
korvane_test(speech_tests tts/pockettts/pocket_tts_constants_loader_test.cpp)
korvane_test(speech_tests tts/pockettts/pocket_tts_model_keys_test.cpp)
korvane_test(speech_tests tts/pockettts/pocket_tts_text_chunking_test.cpp)
korvane_test(speech_tests tts/pockettts/seeded_rng_test.cpp)
