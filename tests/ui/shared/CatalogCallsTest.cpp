/*
 * Checks the requests CatalogCalls sends to /catalog/product through the shared CallsTable
 * fixture. The page size is always "20". tagProducts sends currentPage as a number (2), while
 * catalogProducts sends it as text ("1", "3"). When logged out, catalogProducts leaves token and
 * userId out of the body.
 */
#include "ui/shared/CatalogCalls.h"

#include <gtest/gtest.h>

#include "support/CallsFixture.h"

namespace {

using platform::Value;

using CatalogCallsTest = CallsTable;

// Each case is compared by the fixture's expectRequest on method, path and body.
TEST_P(CatalogCallsTest, SendsItsRequest) { expectRequest(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Calls, CatalogCallsTest,
    ::testing::Values(
        CallCase{
            "tag_products_page_number_and_text_size", true,
            [](auto done) { CatalogCalls::tagProducts(QStringLiteral("12"), 2, done); },
            QStringLiteral("POST"), QStringLiteral("/catalog/product"),
            Value::Object{
                {"token", "tk-31"}, {"userId", "7"}, {"pid", "12"}, {"currentPage", 2}, {"number", "20"}}},
        CallCase{"catalog_products_logged_out_leave_the_session_out", false,
                 [](auto done) { CatalogCalls::catalogProducts(QStringLiteral("15"), 1, done); },
                 QStringLiteral("POST"), QStringLiteral("/catalog/product"),
                 Value::Object{{"currentPage", "1"}, {"number", "20"}, {"pid", "15"}}},
        CallCase{
            "catalog_products_logged_in", true,
            [](auto done) { CatalogCalls::catalogProducts(QStringLiteral("15"), 3, done); },
            QStringLiteral("POST"), QStringLiteral("/catalog/product"),
            Value::Object{
                {"currentPage", "3"}, {"number", "20"}, {"pid", "15"}, {"token", "tk-31"}, {"userId", "7"}}}),
    NameFromField());

}  // namespace
