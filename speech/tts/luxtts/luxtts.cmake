# LuxTTS: the English text front end (normaliser and grapheme-to-phoneme converter), the
# tokenizer, the mel extractor (kissfft and OpenBLAS), the model store and downloads, the
# synthesizer, the manager and the errors. The lexicon is one raw DEFLATE stream, inflated
# with zlib.
find_package(ZLIB REQUIRED)
target_sources(speech PRIVATE
  tts/luxtts/luxtts_english_normalizer.cpp
  tts/luxtts/luxtts_error.cpp
  tts/luxtts/luxtts_g2p_fallback.cpp
  tts/luxtts/luxtts_g2p_phonemizer.cpp
  tts/luxtts/luxtts_g2p_resources.cpp
  tts/luxtts/luxtts_g2p_units.cpp
  tts/luxtts/luxtts_manager.cpp
  tts/luxtts/luxtts_mel_extractor.cpp
  tts/luxtts/luxtts_model_store.cpp
  tts/luxtts/luxtts_resource_downloader.cpp
  tts/luxtts/luxtts_solver.cpp
  tts/luxtts/luxtts_synthesizer.cpp
  tts/luxtts/luxtts_tokenizer.cpp)
target_sources(speech_testing PRIVATE tts/luxtts/testing/tiny_luxtts_models.cpp)
target_link_libraries(speech PRIVATE ZLIB::ZLIB)
target_link_libraries(speech_tests PRIVATE ZLIB::ZLIB)
korvane_test(speech_tests tts/luxtts/luxtts_english_normalizer_test.cpp)
korvane_test(speech_tests tts/luxtts/luxtts_error_test.cpp)
korvane_test(speech_tests tts/luxtts/luxtts_g2p_resources_test.cpp)
korvane_test(speech_tests tts/luxtts/luxtts_g2p_test.cpp)
korvane_test(speech_tests tts/luxtts/luxtts_manager_test.cpp)
korvane_test(speech_tests tts/luxtts/luxtts_mel_extractor_test.cpp)
korvane_test(speech_tests tts/luxtts/luxtts_model_store_test.cpp)
korvane_test(speech_tests tts/luxtts/luxtts_solver_test.cpp)
korvane_test(speech_tests tts/luxtts/luxtts_synthesizer_test.cpp)
korvane_test(speech_tests tts/luxtts/luxtts_tokenizer_test.cpp)

# The package's resource folder (speech/package_resources.h): the LuxTTS lexicon and rule file,
# made from Debian's two copies of the CMU dictionary (the phones of pocketsphinx-en-us's, the
# stress of festlex-cmu's) and the hand-written data of scripts/luxtts/ by
# scripts/luxtts-resources. Written once into the build folder; each program that reads them
# finds it through a link "tamberlune-resources" beside its executable.
set(KORVANE_SPEECH_RESOURCES ${CMAKE_BINARY_DIR}/tamberlune-resources CACHE INTERNAL "")
set(korvane_luxtts_resource_files
  ${KORVANE_SPEECH_RESOURCES}/luxtts_en_us_lexicon.tsv.zz
  ${KORVANE_SPEECH_RESOURCES}/luxtts_en_us_g2p_aux.json
  ${KORVANE_SPEECH_RESOURCES}/LICENSE-luxtts-resources.txt)
add_custom_command(
  OUTPUT ${korvane_luxtts_resource_files}
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/luxtts-resources ${KORVANE_SPEECH_RESOURCES}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/luxtts-resources
    ${PROJECT_SOURCE_DIR}/scripts/luxtts/g2p_aux.json
    ${PROJECT_SOURCE_DIR}/scripts/luxtts/lexicon_overrides.tsv
    /usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict
    /usr/share/festival/dicts/cmu/cmudict-0.4.out
  COMMENT "Making the LuxTTS pronunciation resources from the CMU dictionary"
  VERBATIM)
add_custom_target(speech_resources DEPENDS ${korvane_luxtts_resource_files})

# korvane_speech_resources(<target> <folder of its executable>): the resource folder beside it.
function(korvane_speech_resources target folder)
  file(MAKE_DIRECTORY ${folder})
  if(NOT EXISTS ${folder}/tamberlune-resources)
    file(CREATE_LINK ${KORVANE_SPEECH_RESOURCES} ${folder}/tamberlune-resources SYMBOLIC)
  endif()
  add_dependencies(${target} speech_resources)
endfunction()
korvane_speech_resources(speech_tests ${CMAKE_CURRENT_BINARY_DIR})
