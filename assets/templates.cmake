# Templates: every JSON file under templates/ is copied to res/templates/ at the same path.
file(GLOB_RECURSE template_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/templates/*.json")
set(template_outputs "")
foreach(source ${template_sources})
  file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}/templates" "${source}")
  set(output "${THREEMATCH_RES_DIR}/templates/${relative}")
  get_filename_component(output_dir "${output}" DIRECTORY)
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${output_dir}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${output}"
    DEPENDS "${source}"
    COMMENT "Template ${relative}"
    VERBATIM)
  list(APPEND template_outputs "${output}")
endforeach()
add_custom_target(templates DEPENDS ${template_outputs})
add_dependencies(resources templates)
