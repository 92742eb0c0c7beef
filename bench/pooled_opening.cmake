# The client form and the contract form opened on a thread of their own,
# with a connection from the pool (warm) or a new one (cold), beside the
# queries the opening ran, on the demo database with forced writes.
kantova_add_bench(bench_pooled_opening SOURCES PooledOpeningBench.cpp ${CMAKE_SOURCE_DIR}/library/LibraryEntry.cpp
  LIBS kantova_bench_database ${KANTOVA_LAYERS})
