# Voice-activity detection: speech segmentation, the streaming start and end decisions and the
# FSMN detector's decision rule.
target_sources(speech PRIVATE vad/vad_segmentation.cpp)
korvane_test(speech_tests vad/vad_segmentation_test.cpp)
target_sources(speech PRIVATE vad/fsmn_vad_segments.cpp)
korvane_test(speech_tests vad/fsmn_vad_segments_test.cpp)
# The detector over its recurrent model, with its segmentation and streaming operations, and the
# tiny stand-in model its tests run through the model runtime.
target_sources(speech PRIVATE
  vad/vad_error.cpp
  vad/vad_manager.cpp
  vad/vad_manager_segmentation.cpp)
target_sources(speech_testing PRIVATE vad/testing/tiny_vad_model.cpp)
korvane_test(speech_tests vad/vad_manager_test.cpp)
# The FSMN detector over its preprocessor and scorer, and their scripted stand-ins.
target_sources(speech PRIVATE
  vad/fsmn_vad_manager.cpp
  vad/fsmn_vad_models.cpp)
target_sources(speech_testing PRIVATE vad/testing/tiny_fsmn_models.cpp)
korvane_test(speech_tests vad/fsmn_vad_manager_test.cpp)
