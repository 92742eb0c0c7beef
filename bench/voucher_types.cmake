# The outgoing voucher-type picker over 2,000 types: its first page, each row
# checked against the user's types, beside the same page of the alias picker,
# which checks nothing.
kantova_add_bench(bench_voucher_types SOURCES VoucherTypesBench.cpp
  LIBS kantova_bench_database kantova_vouchers_pickers kantova_pickers kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view kantova_files
       kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
