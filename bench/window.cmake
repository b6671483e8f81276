# The whole window: one tick through the real widgets, and the repaint it costs.
if(COFDM_BUILD_UI AND TARGET cofdm_window)
  add_executable(bench_window ${CMAKE_CURRENT_LIST_DIR}/window_tick_bench.cpp)
  target_link_libraries(bench_window PRIVATE cofdm_window benchmark::benchmark)
endif()
