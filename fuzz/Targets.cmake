# The fuzz targets, one line each: the name (the binary is fuzz_<name>, its seeds are corpus/<name>/
# and its dictionary, when there is one, <name>.dict), its source here, and the sources of the code it
# exercises, relative to src/. The foundation layer is in every target. After LINK come the layer
# libraries that code calls into without the target exercising them (settings, screen size, text
# measuring); they carry no coverage. After STORE come sources of the local store (tools/local-store/).
# Whoever includes this defines ruva_fuzz_target(): fuzz/CMakeLists.txt builds the targets,
# cmake/FuzzChecks.cmake turns each into a short test run.
ruva_fuzz_target(reply_envelope ReplyEnvelopeFuzzer.cpp
                 platform/http/HttpClient.cpp net/ResponseEnvelope.cpp)
ruva_fuzz_target(json_round_trip JsonRoundTripFuzzer.cpp)
ruva_fuzz_target(home_feed_records HomeFeedRecordsFuzzer.cpp
                 platform/http/HttpClient.cpp net/ResponseEnvelope.cpp ui/shared/RecordFields.cpp
                 ui/shared/RPTagDetailProductEntity.cpp home/HomeFeedRecords.cpp home/RPHomeActiveEntity.cpp
                 home/RPHomeBannerEntity.cpp home/RPHomeCatalogEntity.cpp home/RPHomeLightProductEntity.cpp
                 home/RPRecomThEntity.cpp)
ruva_fuzz_target(report_records ReportRecordsFuzzer.cpp
                 platform/http/HttpClient.cpp net/ResponseEnvelope.cpp ui/shared/RecordFields.cpp
                 ui/shared/RPReportListEntity.cpp reports/RPReportBaseModel.cpp reports/RPRepoet2model.cpp
                 reports/ReportDayPaging.cpp)
ruva_fuzz_target(product_records ProductRecordsFuzzer.cpp
                 platform/http/HttpClient.cpp net/ResponseEnvelope.cpp ui/shared/RecordFields.cpp
                 ui/shared/CardText.cpp ui/shared/RPProductDetailEntity.cpp ui/shared/RPProductDetailSkuEntity.cpp
                 ui/shared/RPProductDetailCommentEntity.cpp product/RPProductPlusModel.cpp
                 product/RPProductDetailParamEntity.cpp product/RPProductDetailPicEntity.cpp
                 product/RPProductDetailImageEntity.cpp
                 LINK ui_base platform_services)
ruva_fuzz_target(cart_records CartRecordsFuzzer.cpp
                 platform/http/HttpClient.cpp net/ResponseEnvelope.cpp ui/shared/RecordFields.cpp
                 ui/shared/CardText.cpp ui/shared/OrderLineParameters.cpp
                 ui/shared/RPProductDetailEntity.cpp ui/shared/RPNetWorkShopCarEntity.cpp cart/ShopCarModel.cpp
                 cart/CartItemParameters.cpp
                 LINK ui_shared net ui_base platform_services)
ruva_fuzz_target(account_records AccountRecordsFuzzer.cpp
                 platform/http/HttpClient.cpp net/ResponseEnvelope.cpp ui/base/MyTool.cpp ui/shared/RecordFields.cpp
                 ui/shared/BadgeText.cpp ui/shared/RPAddressListEntity.cpp account/RPMyInfoEntity.cpp
                 account/RPMyMessaageEntity.cpp account/RPMyWaresEntity.cpp account/RPNewsDailyEntity.cpp
                 LINK net platform_ui platform_services)
ruva_fuzz_target(aftersale_records AfterSaleRecordsFuzzer.cpp
                 platform/http/HttpClient.cpp net/ResponseEnvelope.cpp ui/base/MyTool.cpp ui/shared/RecordFields.cpp
                 aftersale/RPAfterSaleListModel.cpp aftersale/RPAfterSaleScheduleHeadModel.cpp
                 aftersale/RPAfterSaleScheduleModel.cpp aftersale/RPAfterSaleFinishModel.cpp
                 LINK net platform_ui platform_services)
ruva_fuzz_target(utf8_text Utf8TextFuzzer.cpp)
ruva_fuzz_target(order_records OrderRecordsFuzzer.cpp
                 platform/http/HttpClient.cpp net/ResponseEnvelope.cpp ui/base/MyTool.cpp ui/shared/RecordFields.cpp
                 ui/shared/RPIndentDetailsEntity.cpp orders/RPMyIndentEntity.cpp
                 orders/RPIndentAddressEntity.cpp orders/RPLogisticsEntity.cpp orders/RPWaitForPostModel.cpp
                 orders/OrderAmounts.cpp
                 LINK net platform_ui platform_services)
ruva_fuzz_target(store_request StoreRequestFuzzer.cpp
                 STORE server/RequestGate.cpp server/StoreRequest.cpp server/StoreReply.cpp
                 server/MultipartForm.cpp)
