# The sliding-window engine over the batch recogniser: its configuration, errors and updates.
target_sources(speech PRIVATE
  asr/sliding_window/sliding_window_asr_config.cpp
  asr/sliding_window/sliding_window_asr_error.cpp)
korvane_test(speech_tests asr/sliding_window/sliding_window_asr_config_test.cpp)
