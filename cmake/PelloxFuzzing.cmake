# libFuzzer targets, built by the fuzz preset (clang; the preset compiles everything with
# -fsanitize=fuzzer-no-link,address,undefined). Every target lands in <build>/fuzzers, where
# tools/fuzz finds and runs it, with its dictionary (NAME.dict) and its seed corpus
# (NAME.seeds, a link to the folder in the tree).
#
# pellox_add_fuzzer(NAME SOURCES a.cpp... LIBS lib... [DICT file.dict [DICT_FROM program]] [SEEDS folder])
# DICT_FROM names a program of the build whose output with --dict the build adds to the
# dictionary, for tokens that come from the code's tables.
function(pellox_add_fuzzer name)
  cmake_parse_arguments(ARG "" "DICT;DICT_FROM;SEEDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  pellox_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
  set(dict ${CMAKE_BINARY_DIR}/fuzzers/${name}.dict)
  if(ARG_DICT AND ARG_DICT_FROM)
    cmake_path(ABSOLUTE_PATH ARG_DICT OUTPUT_VARIABLE tokens)
    add_custom_command(OUTPUT ${dict}
      COMMAND ${CMAKE_COMMAND} -E copy ${tokens} ${dict}
      COMMAND $<TARGET_FILE:${ARG_DICT_FROM}> --dict >> ${dict}
      DEPENDS ${tokens} ${ARG_DICT_FROM}
      COMMENT "Writing the dictionary of ${name}")
    add_custom_target(${name}-dict ALL DEPENDS ${dict})
  elseif(ARG_DICT)
    configure_file(${ARG_DICT} ${dict} COPYONLY)
  endif()
  if(ARG_SEEDS)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SEEDS} ${CMAKE_BINARY_DIR}/fuzzers/${name}.seeds SYMBOLIC)
  endif()
endfunction()
