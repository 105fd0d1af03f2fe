/*
 * Shows the list of reviewed items on top of ReviewOrderList. Once the view loads, it sets the
 * backdrop and the title and builds the list. It marks each cell as reviewed and ties it to this
 * screen, and it opens the product of a tapped row.
 */
#include "orders/RPAlreadyJudgeViewController.h"

#include "platform/ui/TableView.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "orders/RPWaitJudgeCell.h"

void RPAlreadyJudgeViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    view()->setBackgroundColor(smallviews::backdrop());
    setUpCenterTitle(QStringLiteral("已评价的"));
    rebuild();
}

void RPAlreadyJudgeViewController::host(RPWaitJudgeCell &cell)
{
    cell.alreadyJudgVC = sharedAs<RPAlreadyJudgeViewController>();
    cell.showReviewed(true);
}

void RPAlreadyJudgeViewController::didSelectRow(platform::TableView &table,
                                                const platform::IndexPath &indexPath)
{
    // Deselecting first keeps the row from staying highlighted behind the product screen.
    table.deselectRow(indexPath, true);
    const RPMyIndentEntity &bought = item(indexPath);
    SceneOpener::push(*this, ProductDetailScene{bought.productId, bought.isFlash});
}
