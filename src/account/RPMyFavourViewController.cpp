/*
 * Shows the favourites on a paging scroll view two screens wide, with a tab strip above it. The
 * tab buttons call changType, which scrolls to the chosen page. When swiping, scrollViewDidScroll
 * moves the yellow indicator, and the buttons are set once scrolling stops. viewWillAppear reloads
 * both lists on every appearance, so the lists must already exist; viewDidLoad builds them through
 * addScorllView.
 */
#include "account/RPMyFavourViewController.h"

#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/MyFavourScene.h"

#include "account/RPMyNewsDailyTableView.h"
#include "account/RPMyWaresCollectionView.h"

namespace {

constexpr double kStripTop = 64;
constexpr double kStripHeight = 50;

// The selected title is grey and the normal one is ink. The page on show keeps its button
// unselected, so its title stays dark.
std::shared_ptr<platform::Button> tabButton(const QRectF &frame, int tag, const QString &title)
{
    auto button = platform::makeView<platform::Button>(frame);
    button->setTag(tag);
    button->setTitle(title);
    button->setTitleColor(smallviews::ink());
    button->setTitleColor(smallviews::grey(), platform::ControlState::Selected);
    return button;
}

}  // namespace

void RPMyFavourViewController::registerScene()
{
    SceneOpener::registerScreen<MyFavourScene, RPMyFavourViewController>();
}

void RPMyFavourViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    platform::AnalyticsReporter::shared().event(QStringLiteral("My_thumb_up"));
    setUpCenterTitle(QStringLiteral("我的收藏"));
    view()->setBackgroundColor(smallviews::pageGrey());
    addScorllView();
}

void RPMyFavourViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // Each appearance sets pages.numer to 20 on both lists, then asks both for data again.
    waresCollView->pages.numer = 20;
    newsDailyTabelView->pages.numer = 20;
    waresCollView->getWaresNetWorkWithBOOL(false);
    newsDailyTabelView->getDilyNetWrokBOOL(false);
}

void RPMyFavourViewController::addScorllView()
{
    initLayoutButton();
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // Starts under the strip at y 114. The content is two screen widths wide, with the goods page
    // at x 0 and the daily page at x w.
    contentScrollView = platform::makeView<platform::ScrollView>(QRectF(0, kStripTop + kStripHeight, w, h));
    contentScrollView->setPagingEnabled(true);
    contentScrollView->setBounces(false);
    contentScrollView->setBackgroundColor(Qt::transparent);
    contentScrollView->setContentSize(QSizeF(2 * w, h));
    contentScrollView->setDelegate(
        std::dynamic_pointer_cast<platform::ScrollViewDelegate>(shared_from_this()));
    view()->addSubview(contentScrollView);
    addTableViewPage(contentScrollView->frame());
}

void RPMyFavourViewController::initLayoutButton()
{
    const double vw = view()->width();
    tabStrip = platform::makeView<platform::ScrollView>(QRectF(0, kStripTop, vw, kStripHeight));
    tabStrip->setBackgroundColor(Qt::white);
    tabStrip->setShowsHorizontalScrollIndicator(false);
    tabStrip->setContentSize(QSizeF(vw, kStripHeight));
    view()->addSubview(tabStrip);
    leftBtn = tabButton(QRectF(0, 5, vw / 2, 40), 1, QStringLiteral("商品"));
    rightBtn = tabButton(QRectF(vw / 2, 5, vw / 2, 40), 2, QStringLiteral("日报"));
    for (const auto &button : {leftBtn, rightBtn}) {
        // Both buttons send their tag to changType: 1 for goods, 2 for daily.
        button->addAction(weak_from_this(), [this](platform::Button &tapped) { changType(tapped.tag()); });
        tabStrip->addSubview(button);
    }
    // Page 1 shows first, so the right button starts selected and the left one, belonging to the
    // shown page, does not.
    rightBtn->setSelected(true);
    selectView = platform::View::make(QRectF(0, 47, vw / 2, 3));
    selectView->setBackgroundColor(smallviews::tabBarYellow());
    tabStrip->addSubview(selectView);
}

void RPMyFavourViewController::addTableViewPage(const QRectF &frame)
{
    const double w = frame.width();
    const double listHeight = platform::screen::height() - 110;
    waresCollView = RPMyWaresCollectionView::make(QRectF(0, 0, w, listHeight));
    waresCollView->setBackgroundColor(Qt::transparent);
    waresCollView->baseNav = sharedAs<RPBaseViewController>();
    contentScrollView->addSubview(waresCollView);
    newsDailyTabelView = RPMyNewsDailyTableView::make(QRectF(w, 0, w, listHeight));
    newsDailyTabelView->setBackgroundColor(Qt::transparent);
    newsDailyTabelView->superVC = sharedAs<RPBaseViewController>();
    contentScrollView->addSubview(newsDailyTabelView);
}

void RPMyFavourViewController::showPageButtons(int page)
{
    // Page 1 leaves the left button unselected and the right one selected; page 2 does the
    // opposite.
    leftBtn->setSelected(page != 1);
    rightBtn->setSelected(page == 1);
}

void RPMyFavourViewController::changType(int tag)
{
    platform::AnalyticsReporter::shared().event(tag == 1 ? QStringLiteral("The_top_bar_goods")
                                                         : QStringLiteral("The_top_bar_daily"));
    showPageButtons(tag);
    const QRectF frame = contentScrollView->frame();
    // Tag 1 scrolls to x 0 and tag 2 to one frame width, the daily page. The indicator then
    // follows through scrollViewDidScroll.
    contentScrollView->scrollRectToVisible(
        QRectF(frame.width() * (tag - 1), frame.y(), frame.width(), frame.height()), true);
}

void RPMyFavourViewController::changeView(double offsetX)
{
    // Scales the content offset down by half. With the view as wide as the screen, an offset of w
    // puts the indicator at w/2, under the right button.
    selectView->setLeft(float(offsetX * (platform::screen::width() / 2) / view()->width()));
}

void RPMyFavourViewController::scrollViewDidScroll(platform::ScrollView &scrollView)
{
    // Only the content scroll view moves the indicator; any other scroll view reporting here is
    // ignored.
    if (&scrollView == contentScrollView.get()) changeView(scrollView.contentOffset().x());
}

void RPMyFavourViewController::scrollViewDidEndDecelerating(platform::ScrollView &scrollView)
{
    // Rounds down: offset 0 gives page 1, and offset w gives page 2. Any other result leaves the
    // buttons as they are.
    const int page = int(scrollView.contentOffset().x() / platform::screen::width() + 1);
    if (page == 1 || page == 2) showPageButtons(page);
}
