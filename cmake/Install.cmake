# Installation: `cmake --install build --prefix DIR` puts the client and the local store in DIR/bin and
# the files they ship with in DIR/share/ruva. Each program looks for those files at ../share/ruva from
# its own folder, so the installed tree runs from wherever it is moved, and the build tree has the same
# shape (build/bin, build/share/ruva with links to the source folders) so that no absolute path is
# compiled into a program.
set(RUVA_SHARE_DIR share/ruva)

# A folder of shipped files: linked into the build tree and installed as share/ruva/<part>.
function(ruva_shipped_folder source part)
  set(build_share ${CMAKE_BINARY_DIR}/${RUVA_SHARE_DIR})
  file(MAKE_DIRECTORY ${build_share})
  file(CREATE_LINK ${source} ${build_share}/${part} SYMBOLIC)
  install(DIRECTORY ${source}/ DESTINATION ${RUVA_SHARE_DIR}/${part})
endfunction()

ruva_shipped_folder(${PROJECT_SOURCE_DIR}/resources/images images)
ruva_shipped_folder(${PROJECT_SOURCE_DIR}/resources/areas areas)
ruva_shipped_folder(${PROJECT_SOURCE_DIR}/tools/local-store/data local-store)

install(TARGETS ruva ruva-local-store RUNTIME DESTINATION bin)
