# The client form's referenced-clients list of a holder with 10,000 members,
# with and without their ages, beside the raw statement.
kantova_add_bench(bench_referenced_clients SOURCES ReferencedClientsBench.cpp
  LIBS kantova_bench_database kantova_clients_form kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view
       kantova_files kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
