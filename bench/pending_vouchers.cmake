# The pending vouchers of the user over CBTES and TRANSACCIONES of a million
# rows each, a blocked user with 100 pending invoices among 1,000 of theirs:
# the window's filling beside the raw statement through the db layer, and the
# engine's plan of the statement, which must use the key of
# Transacciones.Id_Usuario.
kantova_add_bench(bench_pending_vouchers SOURCES PendingVouchersBench.cpp
  LIBS kantova_vouchers_operations kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view
       kantova_files kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base soci_all)
