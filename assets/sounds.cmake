# The sound folder "声音": copied beside a built executable, installed to
# share/lzcalc/声音. The WAV files are made by tools/make-sounds.
set(LZCALC_SOUND_DIR ${CMAKE_CURRENT_LIST_DIR}/声音)

function(lzcalc_copy_sounds target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${LZCALC_SOUND_DIR} $<TARGET_FILE_DIR:${target}>/声音
    VERBATIM)
endfunction()

install(DIRECTORY ${LZCALC_SOUND_DIR} DESTINATION share/lzcalc)
