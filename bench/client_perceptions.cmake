# "Validar Percepciones" of the client form over a provincial register of
# 100,000 rows, beside the raw bound SELECT of the client's CUIT.
kantova_add_bench(bench_client_perceptions
  SOURCES ClientPerceptionsBench.cpp ${CMAKE_SOURCE_DIR}/library/LibraryEntry.cpp
  LIBS kantova_bench_database ${KANTOVA_LAYERS})
