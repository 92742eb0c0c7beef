# The application editor filtering by destination over 1,000,000 application
# rows, beside the raw indexed query.
kantova_add_bench(bench_application_editor SOURCES ApplicationEditorBench.cpp
  LIBS kantova_vouchers_operations kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view
       kantova_files kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
