# Custom vocabulary and context biasing: the tuning constants, loading vocabulary files, the
# edit-distance index of terms, the ARPA word language model and the CTC decoders that may use it.
target_sources(speech PRIVATE
  asr/custom_vocabulary_term.cpp
  asr/vocabulary/arpa_language_model.cpp
  asr/vocabulary/bk_tree.cpp
  asr/vocabulary/context_biasing_constants.cpp
  asr/vocabulary/ctc_beam_search.cpp
  asr/vocabulary/custom_vocabulary_config.cpp
  asr/vocabulary/custom_vocabulary_loading.cpp)
korvane_test(speech_tests asr/vocabulary/arpa_language_model_test.cpp)
korvane_test(speech_tests asr/vocabulary/bk_tree_test.cpp)
korvane_test(speech_tests asr/vocabulary/context_biasing_constants_test.cpp)
korvane_test(speech_tests asr/vocabulary/ctc_beam_search_test.cpp)
korvane_test(speech_tests asr/vocabulary/custom_vocabulary_loading_test.cpp)
