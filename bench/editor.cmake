# The editor's keystroke cost: model, picture and painting, offscreen.
if(TARGET Qt6::Widgets AND TARGET lzcalc_window)
  add_executable(editor_bench ${CMAKE_CURRENT_LIST_DIR}/editor_keystroke_bench.cpp)
  target_link_libraries(editor_bench PRIVATE lzcalc_window benchmark::benchmark)
endif()
