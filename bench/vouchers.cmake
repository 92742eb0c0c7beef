# The voucher operations' statement forms (UPDATE and DELETE by Id_Trans, the
# Id_Trans_D form on the applications) on tables of a million rows against
# the same on tables of a thousand, both made from the voucher declarations.
kantova_add_bench(bench_vouchers
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/VouchersBench.cpp
  LIBS kantova_dictionary kantova_datalib kantova_db_testing)
