# Installation: `cmake --install build --prefix DIR` puts the client and the local store in DIR/bin and
# the files they ship with in DIR/share/ruva. Each program finds those files relative to its own
# folder, so the installed tree runs from wherever it is moved, and the build tree has the same shape
# (build/bin, build/share/ruva with links to the source folders) so that no absolute path is compiled
# into a program.
include(GNUInstallDirs)

set(RUVA_INSTALL_SHAREDIR ${CMAKE_INSTALL_DATADIR}/ruva)
file(RELATIVE_PATH RUVA_SHARE_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/ruva)
target_compile_definitions(platform_foundation PRIVATE RUVA_SHARE_FROM_BIN="${RUVA_SHARE_FROM_BIN}")
target_compile_definitions(local_store_lib PRIVATE RUVA_SHARE_FROM_BIN="${RUVA_SHARE_FROM_BIN}")

# A folder of shipped files: linked into the build tree and installed as share/ruva/<part>.
function(ruva_shipped_folder source part)
  set(build_share ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${RUVA_SHARE_FROM_BIN})
  file(MAKE_DIRECTORY ${build_share})
  file(CREATE_LINK ${source} ${build_share}/${part} SYMBOLIC)
  install(DIRECTORY ${source}/ DESTINATION ${RUVA_INSTALL_SHAREDIR}/${part})
endfunction()

ruva_shipped_folder(${PROJECT_SOURCE_DIR}/resources/images images)
ruva_shipped_folder(${PROJECT_SOURCE_DIR}/tools/local-store/data local-store)

install(TARGETS ruva ruva-local-store RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
