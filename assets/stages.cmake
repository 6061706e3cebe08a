# Stages, probability files and tables become password-protected zips in the
# resource folder, one per source, at the paths the game loads them from.
file(GLOB stage_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/stages/*.json")
# The level editor's stages of set A (A/N.txt) are packed in place of N.json.
file(GLOB stage_editor_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/stages/A/*.txt")
file(GLOB stage_item_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/stages/Item/*")
file(GLOB table_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/tables/*.txt")

set(pack_outputs)
foreach(src ${stage_sources} ${stage_editor_sources})
  get_filename_component(stem "${src}" NAME_WE)
  list(APPEND pack_outputs "${THREEMATCH_RES_DIR}/Data/Stage/${stem}")
endforeach()
list(REMOVE_DUPLICATES pack_outputs)
foreach(src ${stage_item_sources})
  get_filename_component(stem "${src}" NAME_WE)
  list(APPEND pack_outputs "${THREEMATCH_RES_DIR}/Data/Stage/Item/${stem}")
endforeach()
foreach(src ${table_sources})
  get_filename_component(stem "${src}" NAME_WE)
  list(APPEND pack_outputs "${THREEMATCH_RES_DIR}/Table/${stem}")
endforeach()

# A new secrets file means new passwords, so everything is packed again.
set(pack_secrets)
if(DEFINED ENV{THREEMATCH_SECRETS} AND EXISTS "$ENV{THREEMATCH_SECRETS}")
  set(pack_secrets "$ENV{THREEMATCH_SECRETS}")
endif()

if(pack_outputs)
  add_custom_command(
    OUTPUT ${pack_outputs}
    COMMAND pack "${THREEMATCH_RES_DIR}" "${CMAKE_SOURCE_DIR}/assets/stages" "${CMAKE_SOURCE_DIR}/assets/tables"
    DEPENDS pack ${stage_sources} ${stage_editor_sources} ${stage_item_sources} ${table_sources} ${pack_secrets}
    COMMENT "Packing stages and tables"
    VERBATIM)
  add_custom_target(pack_resources DEPENDS ${pack_outputs})
  add_dependencies(resources pack_resources)
endif()
