# A client's sales and access histories on 1,000,000 voucher items and
# 1,000,000 access passages, beside their raw statements, and the access
# report of 10,000 rows to PDF and CSV beside a raw loop of the same lines.
kantova_add_bench(bench_client_histories SOURCES ClientHistoriesBench.cpp
  LIBS kantova_clients_form kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view
       kantova_files kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
