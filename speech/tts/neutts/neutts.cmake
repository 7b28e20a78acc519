# The NeuTTS synthesis back end: BPE tokenizer, prompt and speaker references, models and
# downloads, synthesizer, manager.
target_sources(speech PRIVATE
  tts/neutts/neutts_bpe_tokenizer.cpp
  tts/neutts/neutts_error.cpp
  tts/neutts/neutts_manager.cpp
  tts/neutts/neutts_models.cpp
  tts/neutts/neutts_prompt.cpp
  tts/neutts/neutts_synthesizer.cpp)
target_sources(speech_testing PRIVATE tts/neutts/testing/tiny_neutts_models.cpp)
korvane_test(speech_tests tts/neutts/neutts_bpe_tokenizer_test.cpp)
korvane_test(speech_tests tts/neutts/neutts_manager_test.cpp)
