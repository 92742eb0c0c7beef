# The template expander over templates of 1 MiB and 100 KiB, beside one
# plain pass that copies the template with precomputed values.
kantova_add_bench(bench_template_expander SOURCES TemplateExpanderBench.cpp
  LIBS kantova_clients_variants kantova_frame_services kantova_classlib_support kantova_dictionary kantova_datalib
       kantova_files kantova_dict kantova_db kantova_expr kantova_window kantova_lists kantova_values kantova_base)
