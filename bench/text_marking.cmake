# The two client text-marking windows over a file of 10,000 client numbers
# against 100,000 clients, each beside the raw lookups (and tag inserts).
kantova_add_bench(bench_text_marking SOURCES TextMarkingBench.cpp
  LIBS kantova_bench_database kantova_clients_selection kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view kantova_files
       kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
