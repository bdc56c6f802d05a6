# Asset bundles: zip archives under content/StreamingAssets next to the binary, and the manifest bundle
# "Android" whose asset "AssetBundleManifest" lists the bundle names one a line, in loading order. Each
# bundle archives its files flat, under their file names (an asset is named after its file).
set(kw_bundle_dir ${CMAKE_BINARY_DIR}/content/StreamingAssets)
set(kw_bundle_stage ${CMAKE_BINARY_DIR}/bundle_stage)
set(kw_bundle_names "")
set(kw_bundle_outputs "")

function(kw_bundle name)
  set(stage ${kw_bundle_stage}/${name})
  set(out ${kw_bundle_dir}/${name})
  set(entries "")
  foreach(file ${ARGN})
    get_filename_component(entry ${file} NAME)
    list(APPEND entries ${entry})
  endforeach()
  file(MAKE_DIRECTORY ${stage} ${kw_bundle_dir})
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
                     COMMAND ${CMAKE_COMMAND} -E copy ${ARGN} ${stage}
                     COMMAND ${CMAKE_COMMAND} -E chdir ${stage} ${CMAKE_COMMAND} -E tar cf ${out} --format=zip ${entries}
                     DEPENDS ${ARGN}
                     COMMENT "Packing the asset bundle ${name}")
  set(kw_bundle_names ${kw_bundle_names} ${name} PARENT_SCOPE)
  set(kw_bundle_outputs ${kw_bundle_outputs} ${out} PARENT_SCOPE)
endfunction()

kw_bundle(config ${kw_sheets})

list(JOIN kw_bundle_names "\n" kw_manifest_text)
set(kw_manifest ${kw_bundle_stage}/AssetBundleManifest)
file(CONFIGURE OUTPUT ${kw_manifest} CONTENT "${kw_manifest_text}\n")
kw_bundle(Android ${kw_manifest})

add_custom_target(kw_bundles DEPENDS ${kw_bundle_outputs})
add_dependencies(kw_content kw_bundles)
