# Paint and append cost of the XY plots at their panel sizes.
if(COFDM_BUILD_UI AND TARGET cofdm_plot)
  add_executable(bench_plot ${CMAKE_CURRENT_LIST_DIR}/plot_bench.cpp)
  target_include_directories(bench_plot PRIVATE ${PROJECT_SOURCE_DIR}/tests/plot)
  target_link_libraries(bench_plot PRIVATE cofdm_plot benchmark::benchmark)
endif()
