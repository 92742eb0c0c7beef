# The vouchers of a carrier and the state change over a CBTES of a million
# rows: the first page of a carrier with 1,000 vouchers and "Marcar Todos"
# over 10,000 vouchers, each beside the raw query (and the raw loop of marks);
# a tagged state change over 1,000 vouchers beside the same five prepared
# statements per voucher in a raw loop, one transaction each.
kantova_add_bench(bench_voucher_states SOURCES VoucherStatesBench.cpp
  LIBS kantova_vouchers_operations kantova_vouchers_pickers kantova_pickers kantova_frame_window
       kantova_frame_helpers kantova_frame_services kantova_classlib_core kantova_classlib_support
       kantova_dictionary kantova_datalib kantova_view kantova_files kantova_dict kantova_db kantova_window
       kantova_lists kantova_values kantova_base)
