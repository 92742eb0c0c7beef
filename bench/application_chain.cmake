# A voucher's application chain over chains of 100, 400 and 2,000 vouchers
# beside two indexed queries per voucher of the chain.
kantova_add_bench(bench_application_chain
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ApplicationChainBench.cpp
  LIBS kantova_bench_database kantova_vouchers_operations)
