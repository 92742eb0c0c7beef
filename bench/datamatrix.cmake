# The code reader's capture: distinct GS1 codes written on a pseudo
# terminal's master until the last one is in the item list, beside a plain
# read() loop on the slave receiving the same bytes; at 500 and 5,000 codes,
# so that a check growing with the list would show in the ratio.
kantova_add_bench(bench_datamatrix
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataMatrixBench.cpp
  LIBS kantova_devices kantova_devices_serial kantova_frame_services util)
