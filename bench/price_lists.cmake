# The price-list lookup and tag picker over 30,000 lists with the per-user
# right, beside the raw statements that read the same rows.
kantova_add_bench(bench_price_lists SOURCES PriceListBench.cpp
  LIBS kantova_bench_database kantova_products kantova_pickers kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view kantova_files
       kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
