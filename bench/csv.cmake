# The CSV export writer: 100,000 lines of ten text and two number columns
# through AddLine, beside writing the same lines, built beforehand, with a
# plain std::ofstream. The writer's own work is the conversions and quoting.
kantova_add_bench(bench_csv
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CsvBench.cpp
  LIBS kantova_reports_export)
