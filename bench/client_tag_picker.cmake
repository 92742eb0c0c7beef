# The multi-select client picker over 1,000,000 clients: its first page and a
# keystroke of its "(+)" search beside the raw keyset and CONTAINING
# queries, and "Marcar Todos" on its first tab (about 300,000 active
# clients) in memory and into the tag file, beside a raw select of the ids
# into a set and one INSERT ... SELECT.
kantova_add_bench(bench_client_tag_picker SOURCES ClientTagPickerBench.cpp
  LIBS kantova_bench_database kantova_clients_selection kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view kantova_files
       kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
