# Settings common to all code, and the product's own.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
math(EXPR RADIOKIT_BITS "${CMAKE_SIZEOF_VOID_P} * 8")

set(RADIOKIT_SOURCES ${PROJECT_SOURCE_DIR}/src)
set(RADIOKIT_TOOLS ${PROJECT_SOURCE_DIR}/tools)
set(RADIOKIT_GENERATED ${PROJECT_BINARY_DIR}/generated)
set(RADIOKIT_DIST ${PROJECT_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${RADIOKIT_GENERATED} ${RADIOKIT_DIST})
include_directories(${RADIOKIT_SOURCES} ${RADIOKIT_GENERATED})

# The compiler sees relative paths under ccache and absolute ones without it.
file(RELATIVE_PATH relative_sources ${PROJECT_BINARY_DIR} ${RADIOKIT_SOURCES})
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-pipe>"
                    $<$<COMPILE_LANGUAGE:CXX>:-fmacro-prefix-map=${RADIOKIT_SOURCES}/=>
                    $<$<COMPILE_LANGUAGE:CXX>:-fmacro-prefix-map=${relative_sources}/=>)

set(RADIOKIT_COMMON_HEADERS
    <algorithm> <array> <atomic> <bit> <chrono> <cmath> <concepts> <condition_variable> <cstdint> <cstring>
    <functional> <limits> <map> <memory> <mutex> <optional> <source_location> <span> <stdexcept> <string>
    <string_view> <thread> <utility> <variant> <vector>)

if(WIN32)
  enable_language(RC)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wa,-mbig-obj>)
  add_link_options(-static -Wl,--gc-sections,--no-insert-timestamp)
  link_libraries(version)
  list(PREPEND RADIOKIT_COMMON_HEADERS <windows.h> <ole2.h> <ocidl.h> <olectl.h>)
endif()

# Makes a target whose precompiled headers others reuse.
function(radiokit_precompiled_headers name)
  file(CONFIGURE OUTPUT ${RADIOKIT_GENERATED}/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${RADIOKIT_GENERATED}/empty.cpp)
  target_precompile_headers(${name} PRIVATE ${RADIOKIT_COMMON_HEADERS} ${ARGN})
endfunction()

radiokit_precompiled_headers(product_headers)
target_compile_options(product_headers PRIVATE ${RADIOKIT_PRODUCT_FLAGS})

function(radiokit_compile_as_product target)
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${RADIOKIT_PRODUCT_FLAGS}>")
  target_precompile_headers(${target} REUSE_FROM product_headers)
endfunction()

# Makes <folder>/<name>.dll, which exports only what a .def file among its sources lists.
function(radiokit_dll name folder)
  add_library(${name} MODULE ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" DEFINE_SYMBOL "" LINKER_LANGUAGE CXX
                                           LIBRARY_OUTPUT_DIRECTORY ${folder})
  target_link_options(${name} PRIVATE -Wl,--exclude-all-symbols,--enable-stdcall-fixup,--kill-at)
endfunction()
