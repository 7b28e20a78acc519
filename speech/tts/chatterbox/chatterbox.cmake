# The Chatterbox multilingual and Nano synthesis back ends: constants, tokenizers, model bundles,
# multi-array conversions, alignment analyzer, synthesizers and managers.
target_sources(speech PRIVATE
  tts/chatterbox/chatterbox_alignment_analyzer.cpp
  tts/chatterbox/chatterbox_manager.cpp
  tts/chatterbox/chatterbox_memory_transfer.cpp
  tts/chatterbox/chatterbox_models.cpp
  tts/chatterbox/chatterbox_multi_array.cpp
  tts/chatterbox/nano/chatterbox_nano_manager.cpp
  tts/chatterbox/nano/chatterbox_nano_models.cpp
  tts/chatterbox/nano/chatterbox_nano_sampler.cpp
  tts/chatterbox/nano/chatterbox_nano_synthesizer.cpp
  tts/chatterbox/nano/chatterbox_nano_tokenizer.cpp
  tts/chatterbox/chatterbox_sampler.cpp
  tts/chatterbox/chatterbox_synthesizer.cpp
  tts/chatterbox/chatterbox_tokenizer.cpp
  tts/chatterbox/internal/chatterbox_audio_finish.cpp
  tts/chatterbox/internal/chatterbox_flow_stage.cpp
  tts/chatterbox/internal/chatterbox_repository.cpp
  tts/chatterbox/internal/chatterbox_text_steps.cpp)
target_sources(speech_testing PRIVATE
  tts/chatterbox/testing/tiny_chatterbox_models.cpp
  tts/chatterbox/testing/tiny_chatterbox_nano_models.cpp)
korvane_test(speech_tests tts/chatterbox/chatterbox_alignment_analyzer_test.cpp)
korvane_test(speech_tests tts/chatterbox/chatterbox_error_test.cpp)
korvane_test(speech_tests tts/chatterbox/chatterbox_manager_test.cpp)
korvane_test(speech_tests tts/chatterbox/chatterbox_models_test.cpp)
korvane_test(speech_tests tts/chatterbox/chatterbox_multi_array_test.cpp)
korvane_test(speech_tests tts/chatterbox/nano/chatterbox_nano_manager_test.cpp)
korvane_test(speech_tests tts/chatterbox/nano/chatterbox_nano_tokenizer_test.cpp)
korvane_test(speech_tests tts/chatterbox/chatterbox_sampler_test.cpp)
korvane_test(speech_tests tts/chatterbox/chatterbox_tokenizer_test.cpp)
