# The navigation windows over a 5,000-entry Q:MENU: the module window's search
# over a 5,000-row tree against a raw scan of the same texts, and the bar's
# opening of its tree and module buttons against a raw one-pass build.
kantova_add_bench(bench_navigation SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/NavigationBench.cpp
  LIBS kantova_shell kantova_frame_services kantova_datalib kantova_window kantova_values kantova_base)
