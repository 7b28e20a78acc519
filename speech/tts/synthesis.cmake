# The speech-synthesis text front end (SentencePiece, SSML, say-as, normalisers, post-processing,
# the synthesis cache, errors, presets and lexicon, chunking), the English grapheme-to-phoneme
# model and the StyleTTS2 back end.
target_sources(speech PRIVATE
  tts/frontend/english_text_normalizer.cpp
  tts/frontend/lexicon_asset_cache.cpp
  tts/frontend/say_as_interpreter.cpp
  tts/frontend/synthesis_text.cpp
  tts/frontend/tts_cache_directory.cpp
  tts/frontend/tts_compute_unit_preset.cpp
  tts/frontend/tts_error.cpp
  tts/g2p/g2p_logits.cpp
  tts/g2p/g2p_model.cpp
  tts/g2p/multilingual_g2p_language.cpp
  tts/g2p/multilingual_g2p_model.cpp
  tts/kokoro/normalized_lexicon_key.cpp
  tts/styletts2/styletts2_diffusion_schedule.cpp
  tts/styletts2/styletts2_error.cpp
  tts/styletts2/styletts2_glue_ops.cpp
  tts/styletts2/styletts2_mel_extractor.cpp
  tts/styletts2/styletts2_model_store.cpp
  tts/styletts2/styletts2_multi_array.cpp
  tts/styletts2/styletts2_phonemizer.cpp
  tts/styletts2/styletts2_resource_downloader.cpp
  tts/styletts2/styletts2_text_cleaner.cpp)
korvane_test(speech_tests tts/frontend/english_text_normalizer_test.cpp)
korvane_test(speech_tests tts/frontend/lexicon_asset_cache_test.cpp)
korvane_test(speech_tests tts/frontend/say_as_interpreter_test.cpp)
korvane_test(speech_tests tts/frontend/tts_cache_directory_test.cpp)
korvane_test(speech_tests tts/frontend/tts_compute_unit_preset_test.cpp)
korvane_test(speech_tests tts/styletts2/styletts2_glue_ops_test.cpp)
korvane_test(speech_tests tts/styletts2/styletts2_signal_test.cpp)
korvane_test(speech_tests tts/styletts2/styletts2_text_cleaner_test.cpp)
# The tiny stand-in synthesis models the synthesis tests and benchmarks run through the runtime.
target_sources(speech_testing PRIVATE
  tts/g2p/testing/tiny_g2p_models.cpp
  tts/g2p/testing/tiny_multilingual_g2p_models.cpp)
korvane_test(speech_tests tts/g2p/g2p_logits_test.cpp)
korvane_test(speech_tests tts/g2p/g2p_model_test.cpp)
korvane_test(speech_tests tts/g2p/multilingual_g2p_model_test.cpp)
korvane_test(speech_tests tts/styletts2/styletts2_phonemizer_test.cpp)
target_sources(speech PRIVATE
  tts/frontend/text_chunking.cpp
  tts/styletts2/styletts2_manager.cpp
  tts/styletts2/styletts2_synthesizer.cpp)
target_sources(speech_testing PRIVATE tts/styletts2/testing/tiny_styletts2_models.cpp)
korvane_test(speech_tests tts/frontend/text_chunking_test.cpp)
korvane_test(speech_tests tts/styletts2/styletts2_manager_test.cpp)
korvane_test(speech_tests tts/styletts2/styletts2_model_store_test.cpp)
korvane_test(speech_tests tts/styletts2/styletts2_synthesizer_test.cpp)
target_sources(speech PRIVATE
  tts/frontend/audio_post_processor.cpp
  tts/frontend/sentence_piece_proto.cpp
  tts/frontend/sentence_piece_tokenizer.cpp
  tts/frontend/ssml_processor.cpp
  tts/frontend/ssml_tag_parser.cpp)
korvane_test(speech_tests tts/frontend/audio_post_processor_test.cpp)
korvane_test(speech_tests tts/frontend/sentence_piece_tokenizer_test.cpp)
korvane_test(speech_tests tts/frontend/ssml_processor_test.cpp)
