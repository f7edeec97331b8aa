# What is made from the IDL files: a header for each, the one type library, the registration script.

set(RADIOKIT_LIBRARY_ID 94772645-AC35-4A1B-83E6-D2EC7C2E62DF)
set(RADIOKIT_RESOURCES ${RADIOKIT_SOURCES}/kw_radiokit_impl/resources)
set(RADIOKIT_IDL_MACROS ${RADIOKIT_SOURCES}/kw_radiokit_impl/idl_macros.idl)
set(RADIOKIT_WIDL_COMMAND ${RADIOKIT_WIDL} -m${RADIOKIT_BITS} --nostdinc -I ${RADIOKIT_SOURCES}
    -I /usr/include/wine/wine/windows -L /usr/lib/x86_64-linux-gnu/wine/x86_64-windows)

# Whatever may include a generated header is built after this target.
add_custom_target(idl_headers)

# Gives each <folder>/<name>.idl the header "<folder>/<name>_idl.h" and a place in the type library.
function(radiokit_idl owner)
  foreach(idl ${ARGN})
    cmake_path(ABSOLUTE_PATH idl NORMALIZE)
    set_property(GLOBAL APPEND PROPERTY RADIOKIT_IDL_FILES ${idl})
    file(RELATIVE_PATH path ${RADIOKIT_SOURCES} ${idl})
    string(REGEX REPLACE "\\.idl$" "_idl" stem ${path})
    # The header's include guard comes from its name as widl is given it, so that name has the folder in it.
    string(REPLACE "/" "_" unique_name ${stem})
    file(CONFIGURE OUTPUT ${RADIOKIT_GENERATED}/${unique_name}.idl CONTENT
         "import \"oaidl.idl\";\n#include \"kw_radiokit_impl/idl_macros.idl\"\n#include \"${path}\"\n")
    add_custom_command(OUTPUT ${RADIOKIT_GENERATED}/${stem}.h
                       COMMAND ${RADIOKIT_WIDL_COMMAND} -h -o ${unique_name}.h ${unique_name}.idl
                       COMMAND ${CMAKE_COMMAND} -E rename ${unique_name}.h ${stem}.h
                       DEPENDS ${idl} ${RADIOKIT_IDL_MACROS}
                       WORKING_DIRECTORY ${RADIOKIT_GENERATED} VERBATIM)
    list(APPEND headers ${RADIOKIT_GENERATED}/${stem}.h)
  endforeach()
  add_custom_target(${owner}_idl DEPENDS ${headers})
  add_dependencies(idl_headers ${owner}_idl)
endfunction()

function(radiokit_type_library output)
  get_property(idl_files GLOBAL PROPERTY RADIOKIT_IDL_FILES)
  string(REPLACE "${RADIOKIT_SOURCES}/" "" includes "${idl_files}")
  list(TRANSFORM includes REPLACE "(.+)" "#include \"\\1\"")
  list(JOIN includes "\n" includes)
  set(source ${RADIOKIT_GENERATED}/type_library.idl)
  configure_file(${RADIOKIT_RESOURCES}/type_library.idl.in ${source} @ONLY)
  add_custom_command(OUTPUT ${output} COMMAND ${RADIOKIT_WIDL_COMMAND} -t -o ${output} ${source}
                     DEPENDS ${source} ${idl_files} ${RADIOKIT_IDL_MACROS} VERBATIM)
  # Every name as the IDL spells it, for the test that reads them back out of the built library.
  set(names ${RADIOKIT_GENERATED}/type_library_names.txt)
  add_custom_command(OUTPUT ${names} COMMAND ${RADIOKIT_TOOLS}/idl_names.py ${names} ${source} ${RADIOKIT_WIDL_COMMAND}
                     DEPENDS ${RADIOKIT_TOOLS}/idl_names.py ${source} ${idl_files} ${RADIOKIT_IDL_MACROS} VERBATIM)
  add_custom_target(type_library_names DEPENDS ${names})
endfunction()

function(radiokit_registration_script output)
  get_property(idl_files GLOBAL PROPERTY RADIOKIT_IDL_FILES)
  set(CLASSES "@CLASSES@")
  set(template ${RADIOKIT_GENERATED}/register.vbs.in)
  configure_file(${RADIOKIT_RESOURCES}/register.vbs.in ${template} @ONLY)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${RADIOKIT_TOOLS}/registration_script.py ${output} ${template} ${idl_files}
                     DEPENDS ${RADIOKIT_TOOLS}/registration_script.py ${template} ${idl_files} VERBATIM)
endfunction()
