# Sprite sources: every assets/atlases/ATLAS/NAME.svg is copied to res/atlases/ATLAS/NAME.svg;
# the game rasterises them at start at the window's scale.
file(GLOB_RECURSE atlas_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/atlases/*.svg"
  "${CMAKE_CURRENT_SOURCE_DIR}/atlases/*.json")
set(atlas_outputs "")
foreach(source ${atlas_sources})
  file(RELATIVE_PATH rel "${CMAKE_CURRENT_SOURCE_DIR}/atlases" "${source}")
  set(out "${THREEMATCH_RES_DIR}/atlases/${rel}")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${out}"
    DEPENDS "${source}"
    VERBATIM)
  list(APPEND atlas_outputs "${out}")
endforeach()
add_custom_target(atlases DEPENDS ${atlas_outputs})
add_dependencies(resources atlases)
