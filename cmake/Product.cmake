# The layers, the features and the DLL that they make up.

# Everything in dist/.
add_custom_target(distribution ALL)

# radiokit_library(<name> SOURCES ... [LINK ...] [ERRORS <message library> <header>...]): one layer.
function(radiokit_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK;ERRORS")
  add_library(${name} STATIC ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC ${arg_LINK})
  radiokit_compile_as_product(${name})
  if(arg_ERRORS)
    radiokit_messages(${arg_ERRORS})
  endif()
endfunction()

# radiokit_feature(SOURCES ... [LINK ...] [IDL ...] [ERRORS <header>...] [UTILITY_ERRORS <header>...]):
# the feature in the current folder. Its objects all go into the DLL, referred to or not.
function(radiokit_feature)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SOURCES;LINK;IDL;ERRORS;UTILITY_ERRORS")
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
  add_library(${name} OBJECT ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC framework ${arg_LINK})
  radiokit_compile_as_product(${name})
  add_dependencies(${name} idl_headers)
  radiokit_idl(${name} ${arg_IDL})
  radiokit_messages(kw_radiokit_lib ${arg_ERRORS})
  radiokit_messages(kw_utility_lib ${arg_UTILITY_ERRORS})
  set_property(GLOBAL APPEND PROPERTY RADIOKIT_FEATURES ${name})
endfunction()

# Adds the feature_* folders that are not in the build yet.
function(radiokit_add_features)
  file(GLOB lists CONFIGURE_DEPENDS ${RADIOKIT_SOURCES}/kw_radiokit_impl/feature_*/CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    cmake_path(GET folder FILENAME name)
    if(NOT TARGET ${name})
      add_subdirectory(${folder} ${PROJECT_BINARY_DIR}/features/${name})
    endif()
  endforeach()
endfunction()

# radiokit_component(SOURCES ... [LINK ...]): the DLL, with all features.
function(radiokit_component)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SOURCES;LINK")
  radiokit_add_features()
  get_property(features GLOBAL PROPERTY RADIOKIT_FEATURES)
  radiokit_dll(kw_radiokit_impl ${RADIOKIT_DIST} ${arg_SOURCES})
  target_link_libraries(kw_radiokit_impl PRIVATE ${features} framework ${arg_LINK})
  radiokit_compile_as_product(kw_radiokit_impl)
  add_dependencies(kw_radiokit_impl idl_headers)
  add_dependencies(distribution kw_radiokit_impl)
endfunction()

# What is installed beside the DLL. Called once all of src/ has given its texts and IDL files.
function(radiokit_installation_files)
  foreach(library ${RADIOKIT_MESSAGE_LIBRARIES})
    radiokit_message_library(${library})
  endforeach()
  target_sources(kw_utility_lib PRIVATE ${RADIOKIT_RESOURCES}/server_names.rc)
  radiokit_type_library(${RADIOKIT_GENERATED}/radiokit.tlb)
  radiokit_embed(kw_radiokit_lib TYPELIB ${RADIOKIT_GENERATED}/radiokit.tlb)
  radiokit_registration_script(${RADIOKIT_DIST}/register.vbs)
  add_custom_target(registration_script DEPENDS ${RADIOKIT_DIST}/register.vbs)
  add_dependencies(distribution ${RADIOKIT_MESSAGE_LIBRARIES} registration_script)
endfunction()
