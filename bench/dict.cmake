# The file manager against SOCI on the same table: a 100,000-row insert in
# one transaction and a walk in key order page by page.
if(TARGET kantova_files_testing)
  kantova_add_bench(bench_dict
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/DictBench.cpp
    LIBS kantova_dictionary kantova_files_testing soci_all)
endif()
