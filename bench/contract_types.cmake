# The contract-type picker's first page over 2,000 types, for a user kept
# from one type in three and from 99 types in 100, beside the raw keyset
# query with the same right and the user bound.
kantova_add_bench(bench_contract_types SOURCES ContractTypesBench.cpp
  LIBS kantova_bench_database kantova_contracts_pickers kantova_pickers kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view kantova_files
       kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
