/*
 * Supplies the container with the form for goods that never arrived.
 */
#include "aftersale/RPDidNotGetGoodViewController.h"

#include "aftersale/RPDidNotGetTableViewController.h"

std::shared_ptr<AfterSaleApplicationForm> RPDidNotGetGoodViewController::makeForm() const
{
    return std::make_shared<RPDidNotGetTableViewController>();
}
