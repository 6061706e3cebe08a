# The two label fonts the game loads by resource path: a rounded face with Hangul for Korean
# and a rounded Latin face for every other language. Labels fall back per script (the Noto
# families) for anything a face lacks.
find_program(FC_MATCH fc-match)
set(font_outputs "")
foreach(pair "ONE Mobile POP.ttf|NanumSquareRound:style=Bold" "FredokaOne-Regular.ttf|Comfortaa:style=Bold")
  string(REPLACE "|" ";" parts "${pair}")
  list(GET parts 0 name)
  list(GET parts 1 pattern)
  set(source "")
  if(FC_MATCH)
    execute_process(COMMAND ${FC_MATCH} -f "%{file}" "${pattern}" OUTPUT_VARIABLE source
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT source OR NOT EXISTS "${source}")
    message(WARNING "No installed font for ${name} (${pattern}); labels use their fallback faces")
    continue()
  endif()
  set(out "${THREEMATCH_RES_DIR}/New_Font/${name}")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${THREEMATCH_RES_DIR}/New_Font"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${out}"
    DEPENDS "${source}"
    VERBATIM)
  list(APPEND font_outputs "${out}")
endforeach()
add_custom_target(fonts DEPENDS ${font_outputs})
add_dependencies(resources fonts)
