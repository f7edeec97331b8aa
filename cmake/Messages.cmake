# The message-text libraries: DLLs without code, made from the KW_ERROR lines of headers.

set(RADIOKIT_MESSAGE_LIBRARIES
    xevcommunicationstreamapi_msg kw_server_msg kw_framework_libps kw_radiokit_lib kw_utility_lib)

# radiokit_messages(<library> <header>...) adds the texts of the headers to a library.
function(radiokit_messages library)
  if(NOT library IN_LIST RADIOKIT_MESSAGE_LIBRARIES)
    message(FATAL_ERROR "${library} is not one of ${RADIOKIT_MESSAGE_LIBRARIES}")
  endif()
  foreach(header ${ARGN})
    cmake_path(ABSOLUTE_PATH header NORMALIZE)
    set_property(GLOBAL APPEND PROPERTY RADIOKIT_HEADERS_${library} ${header})
  endforeach()
endfunction()

# Embeds a generated file in a program or DLL as its resource 1 of the given type.
function(radiokit_embed target type file)
  file(CONFIGURE OUTPUT ${file}.rc CONTENT "LANGUAGE 0, 0\n1 ${type} \"${file}\"\n")
  set_source_files_properties(${file}.rc PROPERTIES OBJECT_DEPENDS ${file})
  target_sources(${target} PRIVATE ${file}.rc)
endfunction()

# radiokit_embed_messages(<target> <header>...) embeds the texts of the headers as the target's message table.
function(radiokit_embed_messages target)
  set(table ${RADIOKIT_GENERATED}/${target}.messages)
  add_custom_command(OUTPUT ${table}
                     COMMAND ${RADIOKIT_TOOLS}/message_table.py ${table} ${ARGN}
                     DEPENDS ${RADIOKIT_TOOLS}/message_table.py ${ARGN} VERBATIM)
  radiokit_embed(${target} MESSAGETABLE ${table})
endfunction()

function(radiokit_message_library library)
  get_property(headers GLOBAL PROPERTY RADIOKIT_HEADERS_${library})
  list(REMOVE_DUPLICATES headers)
  radiokit_dll(${library} ${RADIOKIT_DIST})
  radiokit_embed_messages(${library} ${headers})
  target_link_options(${library} PRIVATE -nostdlib -s -Wl,--entry=0)
endfunction()
