/*
 * Supplies the container with the form for goods that arrived.
 */
#include "aftersale/RPHaveGetGoodViewController.h"

#include "aftersale/RPHaveGetFoodTableViewController.h"

std::shared_ptr<AfterSaleApplicationForm> RPHaveGetGoodViewController::makeForm() const
{
    return std::make_shared<RPHaveGetFoodTableViewController>();
}
