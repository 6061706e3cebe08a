# Sound clips and music: each description under sounds/ becomes res/sounds/NAME.wav.
file(GLOB sound_descriptions CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.snd")
set(sound_outputs "")
foreach(description ${sound_descriptions})
  get_filename_component(clip "${description}" NAME_WE)
  set(wav "${THREEMATCH_RES_DIR}/sounds/${clip}.wav")
  add_custom_command(
    OUTPUT "${wav}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${THREEMATCH_RES_DIR}/sounds"
    COMMAND synth "${description}" "${wav}"
    DEPENDS "${description}" synth
    COMMENT "Synthesising ${clip}"
    VERBATIM)
  list(APPEND sound_outputs "${wav}")
endforeach()
add_custom_target(sounds DEPENDS ${sound_outputs})
add_dependencies(resources sounds)
