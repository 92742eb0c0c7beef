# The host's opening of an existing database beside isql-fb's attachment and
# `select 1` on the same file, round by round, each a new process, with and
# without the loader's cache: the project's own share of the opening.
find_program(KANTOVA_ISQL_FB isql-fb REQUIRED)
kantova_add_bench(bench_opening_share
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OpeningShareBench.cpp)
target_compile_definitions(bench_opening_share PRIVATE KANTOVA_HOST="$<TARGET_FILE:kantova-host>"
  ISQL_FB="${KANTOVA_ISQL_FB}")
target_link_libraries(bench_opening_share PRIVATE ${CMAKE_DL_LIBS})
add_dependencies(bench_opening_share kantova-host)
