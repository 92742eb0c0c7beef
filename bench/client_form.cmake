# The client form on a demo database grown to many clients: opening a client
# with many e-mails and saving a change to it, each beside the raw SQL of the
# same rows.
kantova_add_bench(bench_client_form SOURCES ClientFormBench.cpp ${CMAKE_SOURCE_DIR}/library/LibraryEntry.cpp
  LIBS kantova_bench_database ${KANTOVA_LAYERS})
