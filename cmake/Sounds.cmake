# Every sound of the game is synthesised at build time from the sound sheet: soundgen renders each row's
# clip (effects as .wav, music loops as .ogg) into content/sounds/ next to the binary. Generated files are
# build output, never committed.
file(GLOB kw_soundgen_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/tools/SoundGen*.cpp)
add_executable(soundgen ${kw_soundgen_srcs})
target_compile_options(soundgen PRIVATE ${KW_WARNINGS})
target_link_libraries(soundgen PRIVATE engine)
# Its helpers sit beside it under content/tools.
kw_include_root(soundgen content PRIVATE)

set(kw_sound_sheet ${CMAKE_SOURCE_DIR}/content/sheets/sound.csv)
set(kw_sounds_done ${CMAKE_BINARY_DIR}/content/sounds.generated)
add_custom_command(OUTPUT ${kw_sounds_done}
                   COMMAND soundgen ${kw_sound_sheet} ${CMAKE_BINARY_DIR}/content/sounds
                   COMMAND ${CMAKE_COMMAND} -E touch ${kw_sounds_done}
                   DEPENDS soundgen ${kw_sound_sheet}
                   COMMENT "Synthesising the sounds")
add_custom_target(kw_sounds DEPENDS ${kw_sounds_done})
add_dependencies(kw_content kw_sounds)
