# The data library's bound statement calls (XRESP, the SQL object) against
# the same statement with the same values through the db layer directly.
kantova_add_bench(bench_statement_calls
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/StatementCallsBench.cpp
  LIBS kantova_datalib kantova_db_testing)
