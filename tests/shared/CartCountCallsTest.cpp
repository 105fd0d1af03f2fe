/*
 * Checks that CartCountCalls::cartLines posts to /cart/order/list with the session and the device
 * identifier. Logged out, token and userId both go as empty texts, not as missing keys or nulls.
 */
#include "ui/shared/CartCountCalls.h"

#include <gtest/gtest.h>

#include "support/CallsFixture.h"

namespace {

using platform::Value;

using CartCountCallsTest = CallsTable;

// Each row goes through expectRequest, which logs in only for the logged_in row.
TEST_P(CartCountCallsTest, SendsItsRequest) { expectRequest(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Calls, CartCountCallsTest,
    ::testing::Values(CallCase{"logged_out_with_an_empty_session", false,
                               [](auto done) { CartCountCalls::cartLines(done); }, QStringLiteral("POST"),
                               QStringLiteral("/cart/order/list"),
                               withDevice(Value::Object{{"token", ""}, {"userId", ""}})},
                      CallCase{"logged_in", true, [](auto done) { CartCountCalls::cartLines(done); },
                               QStringLiteral("POST"), QStringLiteral("/cart/order/list"),
                               withDevice(Value::Object{{"token", "tk-31"}, {"userId", "7"}})}),
    NameFromField());

}  // namespace
