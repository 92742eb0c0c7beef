# The previous balance of a voucher of a client with 100,000 current-account
# rows, beside the raw aggregate query.
kantova_add_bench(bench_previous_balance
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PreviousBalanceBench.cpp
  LIBS kantova_bench_database kantova_vouchers_operations)
