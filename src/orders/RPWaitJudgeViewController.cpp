/*
 * Registers the awaiting-review screen with the scene opener and gives it its title and its "已评价的"
 * bar link. Every time it appears, it rebuilds the shared review list from page 1. Each cell is
 * pointed back at this list and set to show its awaiting-review parts. Pressing the link pushes
 * the reviewed list, and review presents one item's review screen modally over the list.
 */
#include "orders/RPWaitJudgeViewController.h"

#include "platform/ui/NavigationController.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/WaitJudgeScene.h"

#include "orders/RPAlreadyJudgeViewController.h"
#include "orders/RPJudgeShopViewController.h"
#include "orders/RPWaitJudgeCell.h"

void RPWaitJudgeViewController::registerScene()
{
    SceneOpener::registerScreen<WaitJudgeScene, RPWaitJudgeViewController>();
}

void RPWaitJudgeViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    view()->setBackgroundColor(smallviews::backdrop());
    setUpCenterTitle(QStringLiteral("待评价"));
    rightBtn = addBarLink(QStringLiteral("已评价的"));
}

void RPWaitJudgeViewController::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    rebuild();
}

void RPWaitJudgeViewController::rightBarItemPress(platform::Button *)
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(std::make_shared<RPAlreadyJudgeViewController>(), true);
}

void RPWaitJudgeViewController::host(RPWaitJudgeCell &cell)
{
    // The cell holds only a weak pointer, so a reused or lingering cell never keeps this list
    // alive.
    cell.waitJudgeVC = sharedAs<RPWaitJudgeViewController>();
    // ReviewOrderList::cellForRow calls this before initWithModel, so the parts are chosen before
    // the item fills them.
    cell.showReviewed(false);
}

void RPWaitJudgeViewController::review(const RPMyIndentEntity &item)
{
    presentViewController(std::make_shared<RPJudgeShopViewController>(item), true);
}
