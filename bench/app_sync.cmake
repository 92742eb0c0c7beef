# The app device sync: a reply listing 2,000 and 20,000 client numbers read
# and stamped, beside a raw bound UPDATE of the same numbers.
kantova_add_bench(bench_app_sync SOURCES AppSyncBench.cpp
  LIBS kantova_bench_database kantova_messaging kantova_messaging_web kantova_frame_services kantova_dictionary kantova_datalib
       kantova_files kantova_dict kantova_db kantova_values kantova_base)
