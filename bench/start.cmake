# The host's start, each iteration a new process: listing the exports, and
# opening an existing database to call one export on it.
kantova_add_bench(bench_start
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StartBench.cpp)
target_compile_definitions(bench_start PRIVATE KANTOVA_HOST="$<TARGET_FILE:kantova-host>")
add_dependencies(bench_start kantova-host)
