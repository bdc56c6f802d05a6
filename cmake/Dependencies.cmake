# Every third-party library the engine stands on, gathered in one interface target.
add_library(kw_deps INTERFACE)
target_link_libraries(kw_deps INTERFACE SQLite::SQLite3 nlohmann_json::nlohmann_json Threads::Threads)

pkg_check_modules(KW_PKGS IMPORTED_TARGET sdl2 SDL2_ttf epoxy bullet openal sndfile libcurl physfs x11)
if(KW_PKGS_FOUND)
  target_link_libraries(kw_deps INTERFACE PkgConfig::KW_PKGS)
endif()
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb)
if(STB_INCLUDE_DIR)
  target_include_directories(kw_deps SYSTEM INTERFACE ${STB_INCLUDE_DIR})
endif()

# Local HTTP servers for the tests of the web clients; the game itself never links it.
add_library(kw_test_deps INTERFACE)
pkg_check_modules(KW_TEST_PKGS IMPORTED_TARGET cpp-httplib)
if(KW_TEST_PKGS_FOUND)
  target_link_libraries(kw_test_deps INTERFACE PkgConfig::KW_TEST_PKGS)
endif()
