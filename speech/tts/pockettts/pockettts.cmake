# PocketTTS: configuration and errors, the constants and voice files with their safetensors
# reader, the models' state keys, the seeded noise generator, text chunking, downloads, the model
# store, the attention cache and frame steps, streaming and whole-text synthesis, sessions,
# voice cloning and the manager.
target_sources(speech PRIVATE
  tts/pockettts/pocket_tts_configuration.cpp
  tts/pockettts/models/pocket_tts_constants_loader.cpp
  tts/pockettts/pocket_tts_error.cpp
  tts/pockettts/synthesis/pocket_tts_frame_steps.cpp
  tts/pockettts/synthesis/pocket_tts_generation.cpp
  tts/pockettts/synthesis/pocket_tts_kv_cache.cpp
  tts/pockettts/pocket_tts_manager.cpp
  tts/pockettts/models/pocket_tts_model_keys.cpp
  tts/pockettts/models/pocket_tts_model_store.cpp
  tts/pockettts/models/pocket_tts_resource_downloader.cpp
  tts/pockettts/synthesis/pocket_tts_session.cpp
  tts/pockettts/synthesis/pocket_tts_state_engine.cpp
  tts/pockettts/synthesis/pocket_tts_synthesizer.cpp
  tts/pockettts/pocket_tts_voice_cloner.cpp
  tts/pockettts/synthesis/pocket_tts_text_chunking.cpp
  tts/pockettts/synthesis/seeded_rng.cpp)
target_sources(speech_testing PRIVATE tts/pockettts/testing/pocket_tts_pack_fixture.cpp
  tts/pockettts/testing/tiny_pocket_tts_models.cpp)
korvane_test(speech_tests tts/pockettts/pocket_tts_configuration_test.cpp)
korvane_test(speech_tests tts/pockettts/models/pocket_tts_constants_loader_test.cpp)
korvane_test(speech_tests tts/pockettts/pocket_tts_manager_test.cpp)
korvane_test(speech_tests tts/pockettts/models/pocket_tts_model_keys_test.cpp)
korvane_test(speech_tests tts/pockettts/models/pocket_tts_resource_downloader_test.cpp)
korvane_test(speech_tests tts/pockettts/synthesis/pocket_tts_synthesis_rules_test.cpp)
korvane_test(speech_tests tts/pockettts/synthesis/pocket_tts_text_chunking_test.cpp)
korvane_test(speech_tests tts/pockettts/synthesis/seeded_rng_test.cpp)
