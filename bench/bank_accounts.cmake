# The bank-account pickers on 30,000 accounts and 50,000 co-holder rows: a
# client's accounts, the company's accounts of a small working unit, and the
# tag picker's "Marcar Todos", each beside the raw query.
kantova_add_bench(bench_bank_accounts SOURCES BankAccountsBench.cpp
  LIBS kantova_bench_database kantova_treasury kantova_company kantova_pickers kantova_frame_window kantova_frame_helpers
       kantova_frame_services kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib
       kantova_view kantova_files kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
