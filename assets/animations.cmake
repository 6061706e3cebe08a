# Animation clips and controllers: every JSON file under animations/ is copied to
# res/animations/ at the same path, where clips and controllers are looked up by path.
file(GLOB_RECURSE animation_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/animations/*.json")
set(animation_outputs "")
foreach(source ${animation_sources})
  file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}/animations" "${source}")
  set(output "${THREEMATCH_RES_DIR}/animations/${relative}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${output}"
    DEPENDS "${source}"
    COMMENT "Animation ${relative}"
    VERBATIM)
  list(APPEND animation_outputs "${output}")
endforeach()
add_custom_target(animations DEPENDS ${animation_outputs})
add_dependencies(resources animations)
