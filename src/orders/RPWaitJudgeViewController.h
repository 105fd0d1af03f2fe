#pragma once

#include <memory>

#include "orders/ReviewOrderList.h"

namespace platform {
class Button;
}

// "待评价": the bought items of received orders still to review, each with "去评价" (the review of the
// item, presented over the list) and "申请售后". Built afresh from page 1 each time it shows, so a
// reviewed item is gone when the review closes. "已评价的" in the bar opens the reviewed items. Like
// the list it stands for, it skips the base screen's about-to-appear step, so it never becomes the
// current screen that push and payment routing use.
class RPWaitJudgeViewController : public ReviewOrderList {
public:
    // The scene "RPWaitJudgeViewController" of the storyboard "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void rightBarItemPress(platform::Button *sender) override;

    // Presents the review of one item.
    void review(const RPMyIndentEntity &item);

    std::shared_ptr<platform::Button> rightBtn;

protected:
    OrdersCalls::List list() const override { return OrdersCalls::List::Unreviewed; }
    void host(RPWaitJudgeCell &cell) override;
};
