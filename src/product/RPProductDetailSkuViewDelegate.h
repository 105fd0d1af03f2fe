#pragma once

// Told by the SKU sheet to close it after an add to the cart: YES when the cart took the line, NO
// when the server refused it.
class RPProductDetailSkuViewDelegate {
public:
    virtual ~RPProductDetailSkuViewDelegate() = default;
    virtual void closeSkuView(bool added) = 0;
};
