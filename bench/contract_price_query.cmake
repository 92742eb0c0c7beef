# The contract price query over 100,000 and 1,000,000 products: its first
# page in description order and its description filter, each beside the raw
# keyset page and the raw containing page with the same conditions.
kantova_add_bench(bench_contract_price_query SOURCES ${CMAKE_CURRENT_LIST_DIR}/ContractPriceQueryBench.cpp
  LIBS kantova_bench_database kantova_contracts_pickers kantova_pickers kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view kantova_files
       kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
