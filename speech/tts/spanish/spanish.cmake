# The Spanish front end of the Kokoro engine and the number words of its Spanish and French
# voices.
target_sources(speech PRIVATE
  tts/spanish/french_number_words.cpp
  tts/spanish/internal/spanish_syllables.cpp
  tts/spanish/internal/spanish_tables.cpp
  tts/spanish/spanish_items.cpp
  tts/spanish/spanish_numbers.cpp
  tts/spanish/spanish_phonemes.cpp)
korvane_test(speech_tests tts/spanish/spanish_g2p_test.cpp)
