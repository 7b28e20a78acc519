# The Mandarin front end of the Kokoro engine: pinyin and Kokoro symbols, tone sandhi, the
# dictionary, numbers, the Jieba segmenter, the custom lexicon, the g2pW polyphone model and the
# pipeline.
target_sources(speech PRIVATE
  tts/mandarin/mandarin_bert_tokenizer.cpp
  tts/mandarin/mandarin_bopomofo_map.cpp
  tts/mandarin/mandarin_custom_lexicon.cpp
  tts/mandarin/mandarin_g2p.cpp
  tts/mandarin/mandarin_g2pw_model.cpp
  tts/mandarin/mandarin_jieba_hmm.cpp
  tts/mandarin/mandarin_number_normalizer.cpp
  tts/mandarin/mandarin_pinyin_dict.cpp
  tts/mandarin/mandarin_pinyin_normalizer.cpp
  tts/mandarin/mandarin_polyphone_catalog.cpp
  tts/mandarin/mandarin_tone_sandhi.cpp)
target_sources(speech_testing PRIVATE tts/mandarin/testing/mandarin_payloads.cpp)
korvane_test(speech_tests tts/mandarin/mandarin_assets_test.cpp)
korvane_test(speech_tests tts/mandarin/mandarin_g2p_test.cpp)
korvane_test(speech_tests tts/mandarin/mandarin_text_rules_test.cpp)
