# One new five-item contract saved from "Ficha del Contrato" with the
# client's debt check on, over 100,000 contracts and 10,000 and 1,000,000
# vouchers with their account rows, beside the raw statements the save needs.
kantova_add_bench(bench_contract_save SOURCES ContractSaveBench.cpp
  LIBS kantova_bench_database kantova_contracts_form kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view kantova_files
       kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
