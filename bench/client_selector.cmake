# The client selector's "&Marcar" over 1,000,000 clients and 1,000,000
# contracts, in memory and into the tag file, and the no-contracts
# criterion, each beside the same work sent raw.
kantova_add_bench(bench_client_selector SOURCES ClientSelectorBench.cpp
  LIBS kantova_clients_selection kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view kantova_files
       kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
