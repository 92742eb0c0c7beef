# The quick-access toolbar: the menu search over a Q:MENU of 10,000 entries,
# from the search until its popup has been answered, against a raw
# case-insensitive scan of the same texts; and the reading of 255 favourites
# (BARRAHERR:LEER) against the raw select of the same rows.
kantova_add_bench(bench_toolbar SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ToolbarBench.cpp
  LIBS kantova_shell kantova_frame_window kantova_frame_services kantova_classlib_support kantova_dictionary
       kantova_datalib kantova_files_testing kantova_files kantova_dict kantova_db kantova_window kantova_values
       kantova_base)
