# One run of "Facturar Contrato" billing a five-item contract whose type
# searches unpaid earlier vouchers, from "Procesar" to "Resultado", over
# 10,000 and 1,000,000 vouchers of five items each, beside the raw searches
# and inserts the run needs.
kantova_add_bench(bench_contract_billing SOURCES ContractBillingBench.cpp
  LIBS kantova_bench_database kantova_contracts_billing kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view kantova_files
       kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
