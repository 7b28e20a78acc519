# The LuxTTS English text normaliser.
target_sources(speech PRIVATE tts/luxtts/luxtts_english_normalizer.cpp)
korvane_test(speech_tests tts/luxtts/luxtts_english_normalizer_test.cpp)
