# The Supertonic 3 synthesis back end: constants and errors, configuration and voices, model
# store and downloads, text front end, synthesizer and manager.
target_sources(speech PRIVATE
  tts/supertonic3/supertonic3_config.cpp
  tts/supertonic3/supertonic3_constants.cpp
  tts/supertonic3/supertonic3_error.cpp
  tts/supertonic3/supertonic3_manager.cpp
  tts/supertonic3/supertonic3_model_store.cpp
  tts/supertonic3/supertonic3_noise.cpp
  tts/supertonic3/supertonic3_resource_downloader.cpp
  tts/supertonic3/supertonic3_synthesizer.cpp
  tts/supertonic3/supertonic3_unicode_processor.cpp
  tts/supertonic3/supertonic3_vector_estimator.cpp
  tts/supertonic3/supertonic3_voice.cpp)
target_sources(speech_testing PRIVATE tts/supertonic3/testing/tiny_supertonic3_models.cpp)
korvane_test(speech_tests tts/supertonic3/supertonic3_manager_test.cpp)
korvane_test(speech_tests tts/supertonic3/supertonic3_model_store_test.cpp)
korvane_test(speech_tests tts/supertonic3/supertonic3_unicode_processor_test.cpp)
korvane_test(speech_tests tts/supertonic3/supertonic3_voice_test.cpp)
