# The Parakeet Unified recogniser: its geometry, mel front end, greedy decoder and model set, the
# streaming engine with its window planner, and the offline engine over 15-second windows.
target_sources(speech PRIVATE
  asr/unified/streaming_unified_asr_manager.cpp
  asr/unified/unified_asr_manager.cpp
  asr/unified/unified_config.cpp
  asr/unified/unified_encoder_run.cpp
  asr/unified/unified_mel_extractor.cpp
  asr/unified/unified_model_set.cpp
  asr/unified/unified_rnnt_decoder.cpp
  asr/unified/unified_streaming_windower.cpp)
target_sources(speech_testing PRIVATE asr/unified/testing/tiny_unified_models.cpp)
korvane_test(speech_tests asr/unified/unified_config_test.cpp)
korvane_test(speech_tests asr/unified/unified_rnnt_decoder_test.cpp)
korvane_test(speech_tests asr/unified/unified_asr_manager_test.cpp)
korvane_test(speech_tests asr/unified/streaming_unified_asr_manager_test.cpp)
