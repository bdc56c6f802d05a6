# Every picture of the game is painted at build time by artgen into content/sprites/ next to the binary
# (a sprite named "KnifeUI/Knife07" is content/sprites/KnifeUI/Knife07.png). The folder is painted afresh
# when the painter's own sources change (not when the rest of the content library does), so a renamed
# sprite leaves nothing stale behind. Generated files are build output, never committed.
file(GLOB kw_artgen_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/tools/ArtGen*.cpp)
add_executable(artgen ${kw_artgen_srcs})
target_compile_options(artgen PRIVATE ${KW_WARNINGS})
target_link_libraries(artgen PRIVATE content)

file(GLOB kw_art_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/builders/art/*)
set(kw_sprites_dir ${CMAKE_BINARY_DIR}/content/sprites)
set(kw_sprites_done ${CMAKE_BINARY_DIR}/content/sprites.painted)
add_custom_command(OUTPUT ${kw_sprites_done}
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${kw_sprites_dir}
                   COMMAND artgen ${kw_sprites_dir}
                   COMMAND ${CMAKE_COMMAND} -E touch ${kw_sprites_done}
                   DEPENDS ${kw_artgen_srcs} ${kw_art_srcs}
                   COMMENT "Painting the sprites")
add_custom_target(kw_art DEPENDS ${kw_sprites_done})
add_dependencies(kw_content kw_art)
