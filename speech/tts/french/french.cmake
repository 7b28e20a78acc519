# The French front end of Kokoro: sound rules, text pipeline and the G2P object with its
# fallback.
target_sources(speech PRIVATE
  tts/french/french_g2p.cpp
  tts/french/french_phonology.cpp
  tts/french/french_pipeline.cpp)
korvane_test(speech_tests tts/french/french_g2p_test.cpp)
