#pragma once

#include <memory>

#include "platform/ui/ScrollViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

class RPMyNewsDailyTableView;
class RPMyWaresCollectionView;

namespace platform {
class ScrollView;
}

// What the shopper liked, on two pages side by side: the products ("商品") and the daily reports
// ("日报"), reached by the tab buttons or by swiping; each appearance loads both lists' first pages.
// A shopper who is not logged in sees both lists as a guest's.
class RPMyFavourViewController : public RPBaseViewController, public platform::ScrollViewDelegate {
public:
    static void registerScene();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void addScorllView();
    void changType(int tag);
    void changeView(double offsetX);
    void scrollViewDidScroll(platform::ScrollView &scrollView) override;
    void scrollViewDidEndDecelerating(platform::ScrollView &scrollView) override;

    std::shared_ptr<platform::ScrollView> tabStrip;
    std::shared_ptr<platform::Button> leftBtn;
    std::shared_ptr<platform::Button> rightBtn;
    std::shared_ptr<platform::View> selectView;
    std::shared_ptr<platform::ScrollView> contentScrollView;
    std::shared_ptr<RPMyWaresCollectionView> waresCollView;
    std::shared_ptr<RPMyNewsDailyTableView> newsDailyTabelView;

private:
    void initLayoutButton();
    void addTableViewPage(const QRectF &frame);
    // The page shown: its button is the one not selected.
    void showPageButtons(int page);
};
