# Voice-activity detection: speech segmentation, the streaming start and end decisions and the
# FSMN detector's decision rule.
target_sources(speech PRIVATE vad/vad_segmentation.cpp)
korvane_test(speech_tests vad/vad_segmentation_test.cpp)
target_sources(speech PRIVATE vad/fsmn_vad_segments.cpp)
korvane_test(speech_tests vad/fsmn_vad_segments_test.cpp)
