# FILETOBLOB of a 5 MB photo into CLIENTES_FOTOS beside a raw BLOB insert of
# the same bytes through the connection.
kantova_add_bench(bench_client_photo
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ClientPhotoBench.cpp
  LIBS kantova_bench_database kantova_dictionary kantova_datalib)
