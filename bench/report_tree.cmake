# The report tree's load of 2,000 and 20,000 catalogue rows beside the raw
# query of the same rows, and the report group picker's first page and a
# "(*)" search over 100,000 rows beside the raw keyset queries.
kantova_add_bench(bench_report_tree SOURCES ReportTreeBench.cpp
  LIBS kantova_bench_database kantova_reports kantova_reports_pickers kantova_reports_engine kantova_pickers kantova_frame_window
       kantova_frame_helpers kantova_frame_services kantova_classlib_core kantova_classlib_support
       kantova_dictionary kantova_datalib kantova_view kantova_files kantova_dict kantova_db kantova_window
       kantova_lists kantova_values kantova_base)
