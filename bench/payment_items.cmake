# The payment item details of an invoice settled by a receipt that settled
# 500 invoices of 5 items each, beside the raw statement alone.
kantova_add_bench(bench_payment_items SOURCES PaymentItemsBench.cpp
  LIBS kantova_bench_database kantova_vouchers_operations kantova_frame_window kantova_frame_helpers kantova_frame_services
       kantova_classlib_core kantova_classlib_support kantova_dictionary kantova_datalib kantova_view
       kantova_files kantova_dict kantova_db kantova_window kantova_lists kantova_values kantova_base)
