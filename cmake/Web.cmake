# The browser build (emcmake cmake ... -DKORVANDA_WEB_DEPS=<prefix>): the
# libraries scripts/web-deps compiled to WebAssembly, GoogleTest compiled
# from Debian's own sources, and how a program becomes a page's script.
set(KORVANDA_WEB_DEPS "" CACHE PATH "Where scripts/web-deps installed SDL2, FreeType, libpng and zlib")
if(NOT IS_DIRECTORY "${KORVANDA_WEB_DEPS}/lib")
  message(FATAL_ERROR "KORVANDA_WEB_DEPS must name the folder scripts/web-deps prints")
endif()

# The libraries as imported targets under the names the desktop build gives them.
function(korvanda_web_library name library)
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    IMPORTED_LOCATION "${KORVANDA_WEB_DEPS}/lib/${library}"
    INTERFACE_INCLUDE_DIRECTORIES "${KORVANDA_WEB_DEPS}/include;${ARGN}")
endfunction()
korvanda_web_library(PkgConfig::SDL2 libSDL2.a "${KORVANDA_WEB_DEPS}/include/SDL2")
korvanda_web_library(PkgConfig::FREETYPE libfreetype.a "${KORVANDA_WEB_DEPS}/include/freetype2")
korvanda_web_library(ZLIB::ZLIB libz.a)
korvanda_web_library(PNG::PNG libpng16.a)
set_property(TARGET PNG::PNG PROPERTY INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)

if(KORVANDA_TESTS)
  # Debian's libgtest-dev ships GoogleTest's sources; they build like ours.
  set(gtest_source /usr/src/googletest)
  if(NOT IS_DIRECTORY ${gtest_source})
    message(FATAL_ERROR "GoogleTest's sources are not in ${gtest_source} (install libgtest-dev)")
  endif()
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  # It names its targets GTest::gtest, GTest::gtest_main and so on itself.
  add_subdirectory(${gtest_source} googletest EXCLUDE_FROM_ALL SYSTEM)
  # The tests run under Node, with the machine's files as their own, one
  # Node a test program (starting Node for every single test would take
  # longer than the tests). Node 20 loads the code from a local file only
  # without its experimental fetch.
  set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch" CACHE STRING "" FORCE)
  function(gtest_discover_tests target)
    target_link_options(${target} PRIVATE "SHELL:-s NODERAWFS=1" "SHELL:-s ENVIRONMENT=node"
                        "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s TOTAL_STACK=1048576")
    add_test(NAME ${target} COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}>)
  endfunction()
endif()

# Makes a page's script of a program: <target>.js, .wasm and .data (the
# files of `DATA`, each "source@place" in the page's file system).
function(korvanda_web_program target)
  cmake_parse_arguments(arg "" "" "DATA" ${ARGN})
  set(files "")
  foreach(entry IN LISTS arg_DATA)
    list(APPEND files "SHELL:--preload-file ${entry}")
  endforeach()
  target_link_options(${target} PRIVATE
    "SHELL:-s ENVIRONMENT=web" "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=16777216"
    "SHELL:-s TOTAL_STACK=1048576" "SHELL:-s EXIT_RUNTIME=0"
    "--pre-js=${PROJECT_SOURCE_DIR}/web/program-pre.js" ${files})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/program-pre.js
                                                           ${KORVANDA_WEB_PACKED})
  # The packed files are made by the build: the catalogs and the fonts.
  add_dependencies(${target} translations web_fonts)
endfunction()
