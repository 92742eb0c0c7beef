# The client's contracts window opened on a family group holding 500
# contracts, with the control of unbilled contracts on, over 1,000,000
# vouchers, beside one raw query giving the same rows with their control
# value.
kantova_add_bench(bench_client_contracts SOURCES ClientContractsBench.cpp
  LIBS kantova_bench_database kantova_contracts_client kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view kantova_files
       kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
