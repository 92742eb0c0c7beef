# The client picker over the second definition of CLIENTES on a database of a
# million clients: the first page of each tab, a keystroke on the contains
# tabs and the business-unit condition, each beside the raw query.
kantova_add_bench(bench_client_pickers SOURCES ClientPickersBench.cpp
  LIBS kantova_bench_database kantova_clients_pickers kantova_pickers kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view kantova_files
       kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
