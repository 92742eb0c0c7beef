# An area menu over a menu table of 500 and 5,000 items four levels deep:
# the menu from its call until its popup has been answered (with nothing),
# the raw selectable query of QPJ_Menu, and a plain ordered SELECT of the table.
kantova_add_bench(bench_menus SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/MenusBench.cpp
  LIBS kantova_shell kantova_frame_window kantova_frame_services kantova_classlib_support kantova_dictionary
       kantova_datalib kantova_files_testing kantova_files kantova_dict kantova_db kantova_window kantova_values
       kantova_base)
