# A picker's call until its first page is painted in the desktop front
# (offscreen), beside the headless opening of the same picker, in one run.
kantova_add_bench(bench_desktop
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DesktopBench.cpp
  LIBS kantova_desktop)
