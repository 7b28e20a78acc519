# The sliding-window engine over the batch recogniser: its configuration, errors, updates, the
# window buffer, the engine itself and the session that shares one bundle between sources.
target_sources(speech PRIVATE
  asr/sliding_window/sliding_window_asr_config.cpp
  asr/sliding_window/sliding_window_asr_error.cpp
  asr/sliding_window/sliding_window_asr_manager.cpp
  asr/sliding_window/sliding_window_asr_session.cpp
  asr/sliding_window/sliding_window_buffer.cpp)
korvane_test(speech_tests asr/sliding_window/sliding_window_asr_config_test.cpp)
korvane_test(speech_tests asr/sliding_window/sliding_window_asr_manager_test.cpp)
korvane_test(speech_tests asr/sliding_window/sliding_window_asr_session_test.cpp)
korvane_test(speech_tests asr/sliding_window/sliding_window_buffer_test.cpp)
