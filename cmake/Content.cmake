# The config sheets are checked as part of the content build: sheetcheck imports every sheet as the game
# does and fails the build, naming sheet, row and column, when a cell does not parse.
add_executable(sheetcheck ${CMAKE_SOURCE_DIR}/content/tools/SheetCheck.cpp)
target_compile_options(sheetcheck PRIVATE ${KW_WARNINGS})
kw_include_root(sheetcheck content PRIVATE)
target_link_libraries(sheetcheck PRIVATE game engine)

# Content that the game reads at run time is placed next to the binary, under content/.
file(GLOB_RECURSE kw_sheets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/sheets/*.csv)
set(kw_sheets_checked ${CMAKE_BINARY_DIR}/content/sheets.checked)
add_custom_command(OUTPUT ${kw_sheets_checked}
                   COMMAND sheetcheck ${CMAKE_SOURCE_DIR}/content/sheets
                   COMMAND ${CMAKE_COMMAND} -E touch ${kw_sheets_checked}
                   DEPENDS sheetcheck ${kw_sheets}
                   COMMENT "Checking the config sheets")
set(kw_content_outputs ${kw_sheets_checked})
foreach(sheet ${kw_sheets})
  get_filename_component(sheet_name ${sheet} NAME)
  set(out ${CMAKE_BINARY_DIR}/content/sheets/${sheet_name})
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${sheet} ${out} DEPENDS ${sheet})
  list(APPEND kw_content_outputs ${out})
endforeach()
add_custom_target(kw_content ALL DEPENDS ${kw_content_outputs})
