#pragma once

#include "orders/ReviewOrderList.h"

// "已评价的": the bought items already reviewed, with the stars they were given; an item opens its
// product, "再次购买" too. Loaded once when it opens; the footer loads the pages after.
class RPAlreadyJudgeViewController : public ReviewOrderList {
public:
    void viewDidLoad() override;
    void didSelectRow(platform::TableView &table, const platform::IndexPath &indexPath) override;

protected:
    OrdersCalls::List list() const override { return OrdersCalls::List::Reviewed; }
    void host(RPWaitJudgeCell &cell) override;
};
