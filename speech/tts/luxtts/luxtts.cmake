# LuxTTS: the English text front end (normaliser and grapheme-to-phoneme converter) and its
# errors. The lexicon is one raw DEFLATE stream, inflated with zlib.
find_package(ZLIB REQUIRED)
target_sources(speech PRIVATE
  tts/luxtts/luxtts_english_normalizer.cpp
  tts/luxtts/luxtts_error.cpp
  tts/luxtts/luxtts_g2p_fallback.cpp
  tts/luxtts/luxtts_g2p_phonemizer.cpp
  tts/luxtts/luxtts_g2p_resources.cpp
  tts/luxtts/luxtts_g2p_units.cpp)
target_link_libraries(speech PRIVATE ZLIB::ZLIB)
target_link_libraries(speech_tests PRIVATE ZLIB::ZLIB)
korvane_test(speech_tests tts/luxtts/luxtts_english_normalizer_test.cpp)
korvane_test(speech_tests tts/luxtts/luxtts_error_test.cpp)
korvane_test(speech_tests tts/luxtts/luxtts_g2p_resources_test.cpp)
korvane_test(speech_tests tts/luxtts/luxtts_g2p_test.cpp)
