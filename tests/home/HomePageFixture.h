#pragma once

#include "cart/RPNetworkShopCarViewController.h"
#include "product/RPProductDetailViewController.h"

#include "support/StackedScreenFixture.h"

// A page of the home tab over a stand-in root of its navigation controller; the scenes its taps open
// are registered.
class HomePageFixture : public StackedScreenFixture {
protected:
    void SetUp() override
    {
        StackedScreenFixture::SetUp();
        RPProductDetailViewController::registerScene();
        RPNetworkShopCarViewController::registerScene();
    }
};
