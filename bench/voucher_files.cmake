# The voucher item export of a voucher of 10,000 items beside writing the
# same lines with a plain stream, and attaching and opening a document of
# 3,000,000 bytes beside a raw file copy plus one BLOB write.
kantova_add_bench(bench_voucher_files
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VoucherFilesBench.cpp
  LIBS kantova_bench_database kantova_vouchers_operations)
