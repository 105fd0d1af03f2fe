# The fuzz targets, one line each: the name (the binary is fuzz_<name>, its seeds are corpus/<name>/
# and its dictionary, when there is one, <name>.dict), its source here, and the libraries it exercises:
# the request layer (net) for the reply envelope, an area's records (<area>_records, which bring
# ui/shared's), the local store. Whoever includes this defines ruva_fuzz_target(): fuzz/CMakeLists.txt
# builds the targets, cmake/FuzzChecks.cmake turns each into a short test run.
ruva_fuzz_target(reply_envelope ReplyEnvelopeFuzzer.cpp net)
ruva_fuzz_target(json_round_trip JsonRoundTripFuzzer.cpp platform_foundation)
ruva_fuzz_target(home_feed_records HomeFeedRecordsFuzzer.cpp net home_records)
ruva_fuzz_target(report_records ReportRecordsFuzzer.cpp net reports_records)
ruva_fuzz_target(product_records ProductRecordsFuzzer.cpp net product_records)
ruva_fuzz_target(cart_records CartRecordsFuzzer.cpp net cart_records)
ruva_fuzz_target(account_records AccountRecordsFuzzer.cpp net account_records)
ruva_fuzz_target(aftersale_records AfterSaleRecordsFuzzer.cpp net aftersale_records)
ruva_fuzz_target(utf8_text Utf8TextFuzzer.cpp platform_foundation)
ruva_fuzz_target(order_records OrderRecordsFuzzer.cpp net orders_records)
ruva_fuzz_target(store_request StoreRequestFuzzer.cpp local_store_lib)
