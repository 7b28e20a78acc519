# The streaming recognisers: their common interface, the shared decoder and token helpers, the
# variants and their factory, and the engines of each family (end of utterance, English Nemotron,
# Parakeet Unified, the sliding window over the batch recogniser).
target_sources(speech PRIVATE
  asr/streaming/encoder_cache_manager.cpp
  asr/streaming/metadata_fields.cpp
  asr/streaming/punctuation_commit_layer.cpp
  asr/streaming/rnnt_decoder.cpp
  asr/streaming/streaming_engine_factory.cpp
  asr/streaming/streaming_arrays.cpp
  asr/streaming/streaming_asr_utils.cpp
  asr/streaming/streaming_model_variant.cpp
  asr/streaming/tokenizer.cpp
  asr/eou/streaming_eou_asr_manager.cpp
  asr/nemotron_streaming/nemotron_streaming_config.cpp
  asr/nemotron_streaming/streaming_nemotron_asr_manager.cpp
  asr/nemotron_streaming/streaming_nemotron_chunk_step.cpp)
target_sources(speech_testing PRIVATE
  asr/eou/testing/tiny_eou_models.cpp
  asr/nemotron_streaming/testing/tiny_english_nemotron_models.cpp)
korvane_test(speech_tests asr/streaming/punctuation_commit_layer_test.cpp)
korvane_test(speech_tests asr/streaming/rnnt_decoder_test.cpp)
korvane_test(speech_tests asr/streaming/streaming_engine_factory_test.cpp)
korvane_test(speech_tests asr/streaming/streaming_asr_utils_test.cpp)
korvane_test(speech_tests asr/streaming/tokenizer_test.cpp)
korvane_test(speech_tests asr/eou/streaming_eou_asr_manager_test.cpp)
korvane_test(speech_tests asr/nemotron_streaming/nemotron_front_end_test.cpp)
korvane_test(speech_tests asr/nemotron_streaming/streaming_nemotron_asr_manager_test.cpp)
