# The program's own translation of the Qt texts that Qt's Chinese one lacks:
# made with lrelease into "translations" beside the built executable (which
# lies in its binary folder), installed to share/lzcalc/translations.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

function(lzcalc_add_translations target)
  set(sources ${PROJECT_SOURCE_DIR}/assets/translations/lzcalc_zh_CN.ts)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${sources} PROPERTIES OUTPUT_LOCATION ${binary_dir}/translations)
  qt_add_lrelease(${target} TS_FILES ${sources} NO_GLOBAL_TARGET QM_FILES_OUTPUT_VARIABLE qm_files)
  install(FILES ${qm_files} DESTINATION share/lzcalc/translations)
endfunction()
