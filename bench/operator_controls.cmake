# Repaint cost of the knob, the rocker switch and the keypad at their panel sizes.
if(COFDM_BUILD_UI AND TARGET cofdm_instruments)
  add_executable(bench_operator_controls ${CMAKE_CURRENT_LIST_DIR}/operator_controls_bench.cpp)
  target_link_libraries(bench_operator_controls PRIVATE cofdm_instruments benchmark::benchmark)
endif()
