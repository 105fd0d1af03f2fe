#pragma once

// The payment-success screen, after a paid purchase.
struct PaySuccessScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPPaySuccessViewController";
};
