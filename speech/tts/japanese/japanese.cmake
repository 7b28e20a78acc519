# The Japanese front end of Kokoro: the MeCab dictionary files.
target_sources(speech PRIVATE
  tts/japanese/japanese_mecab_dictionary.cpp
  tts/japanese/mapped_dictionary_file.cpp)
target_sources(speech_testing PRIVATE tts/japanese/testing/mecab_dictionary_builder.cpp)
korvane_test(speech_tests tts/japanese/japanese_mecab_dictionary_test.cpp)
