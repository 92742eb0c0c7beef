# The menu tree: MirelMenu's InitTreeProc (the whole menu) and InitTree (one
# top-level menu) over a Q:MENU of 500 and 5,000 entries five levels deep,
# each against a raw one-pass build of the same rows (an index by parent,
# then a depth-first walk). The ratio must not grow with the menu.
kantova_add_bench(bench_menu_tree SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/MenuTreeBench.cpp
  LIBS kantova_shell kantova_frame_services kantova_datalib kantova_window kantova_values kantova_base)
