# Repaint cost of the readouts, the LED row and the bar display at their panel sizes.
if(COFDM_BUILD_UI AND TARGET cofdm_instruments)
  add_executable(bench_readouts ${CMAKE_CURRENT_LIST_DIR}/readouts_bench.cpp)
  target_link_libraries(bench_readouts PRIVATE cofdm_instruments benchmark::benchmark)
endif()
