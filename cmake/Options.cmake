# How everything in this project is compiled and linked.
option(SORVEX_CHECKED "Trap undefined behaviour, check the standard library's preconditions and build the tests" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_SHARED_MODULE_PREFIX "")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_RC_FLAGS "--codepage=65001")

add_library(sorvex_options INTERFACE)
target_include_directories(sorvex_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/resources)
target_compile_definitions(sorvex_options INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
target_link_options(sorvex_options INTERFACE -static LINKER:--gc-sections,--dynamicbase,--nxcompat)

set(flags -Wall -Wextra -Woverloaded-virtual -Wno-missing-field-initializers -Werror
          -fpch-preprocess)
if(SORVEX_CHECKED)
  list(APPEND flags -Og -g1 -Wa,-mbig-obj -fsanitize=undefined,float-cast-overflow -fsanitize-undefined-trap-on-error)
  target_compile_definitions(sorvex_options INTERFACE _GLIBCXX_ASSERTIONS)
else()
  list(APPEND flags -O2 -fvect-cost-model=dynamic)
  target_link_options(sorvex_options INTERFACE -s)
endif()
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  # SSE2 makes float and double agree with x64. Windows callers align the stack to 4 bytes only.
  list(APPEND flags -msse2 -mfpmath=sse -mstackrealign)
  target_link_options(sorvex_options INTERFACE LINKER:--enable-stdcall-fixup,--kill-at)
else()
  target_link_options(sorvex_options INTERFACE LINKER:--high-entropy-va)
endif()
target_compile_options(sorvex_options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${flags}>")

# A static library of every source file below FOLDER, linked with the libraries that follow.
function(sorvex_add_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(Exports|WinMain)\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC sorvex_options ${ARGN})
  if(name STREQUAL sorvex_platform)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
  else()
    target_precompile_headers(${name} REUSE_FROM sorvex_platform)
  endif()
endfunction()

# Adds a resource script to a binary, and rebuilds it when anything it may embed has changed.
function(sorvex_add_resources target script)
  file(GLOB_RECURSE embedded CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*)
  target_sources(${target} PRIVATE ${script})
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${embedded}")
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR})
endfunction()
