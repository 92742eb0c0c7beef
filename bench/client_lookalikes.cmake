# The look-alike list of the client form with look-alike lists: name searches
# listing 100, 1,000 and 10,000 clients among many clients with streets,
# beside one raw query that joins the street, locality and province.
kantova_add_bench(bench_client_lookalikes SOURCES ClientLookAlikesBench.cpp ${CMAKE_SOURCE_DIR}/library/LibraryEntry.cpp
  LIBS kantova_bench_database ${KANTOVA_LAYERS})
