# The Japanese front end of Kokoro: the MeCab dictionary files, the tokenizer, the kana rules,
# the text steps and the G2P object.
target_sources(speech PRIVATE
  tts/japanese/japanese_cutlet.cpp
  tts/japanese/japanese_g2p.cpp
  tts/japanese/japanese_kana_rules.cpp
  tts/japanese/japanese_mecab_dictionary.cpp
  tts/japanese/japanese_tokenizer.cpp
  tts/japanese/mapped_dictionary_file.cpp)
target_sources(speech_testing PRIVATE tts/japanese/testing/mecab_dictionary_builder.cpp)
korvane_test(speech_tests tts/japanese/japanese_mecab_dictionary_test.cpp)
korvane_test(speech_tests tts/japanese/japanese_g2p_test.cpp)
