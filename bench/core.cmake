# Speed of the simulation core, through controls that do nothing.
add_executable(cofdm-bench-core
  ${CMAKE_CURRENT_LIST_DIR}/core/core_bench.cpp
)
target_include_directories(cofdm-bench-core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/core)
target_link_libraries(cofdm-bench-core PRIVATE cofdm_core benchmark::benchmark)
