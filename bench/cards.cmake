# The card windows on a large database: the card batch of a client with a
# referenced client against one client's raw keyed read, the per-row voucher
# description of a page, and "Marcar Todos" of the card tag twins over 10,000
# credit cards in memory and in the tag file.
kantova_add_bench(bench_cards SOURCES CardsBench.cpp
  LIBS kantova_bench_database kantova_treasury kantova_company kantova_pickers kantova_frame_window kantova_frame_helpers
       kantova_frame_services kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib
       kantova_view kantova_files kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
