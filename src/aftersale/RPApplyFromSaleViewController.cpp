/*
 * Builds the screen that starts an after-sale claim for the item it holds: two full-width white
 * rows stacked under the bar, each running a member function when tapped, plus the shared help
 * button. Either row builds a fresh application screen, copies the stored item into it and pushes
 * it. registerScene lets the scene opener create this screen for an ApplyFromSaleScene, whose
 * value arrives through takeInputs.
 */
#include "aftersale/RPApplyFromSaleViewController.h"

#include "platform/media/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"

#include "aftersale/AfterSaleHelp.h"
#include "aftersale/AfterSaleViews.h"
#include "aftersale/RPDidNotGetGoodViewController.h"
#include "aftersale/RPHaveGetGoodViewController.h"

namespace {

// Each call makes a new screen, so going back and tapping again starts a clean application; with
// no navigation controller the screen is made and dropped.
template <class Container>
void pushContainer(RPBaseViewController &from, const ApplyFromSaleScene &item)
{
    auto container = std::make_shared<Container>();
    container->item = item;
    if (platform::NavigationController *navigation = from.navigationController())
        navigation->pushViewController(container, true);
}

}  // namespace

void RPApplyFromSaleViewController::registerScene()
{
    SceneOpener::registerScreen<ApplyFromSaleScene, RPApplyFromSaleViewController>();
}

void RPApplyFromSaleViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("申请售后"));
    view()->setBackgroundColor(smallviews::backdrop());
    const double top = kNavHeight + 10;
    addRow(top, QStringLiteral("已收到货"), &RPApplyFromSaleViewController::pushToHaveGet);
    addRow(top + kRowHeight, QStringLiteral("未收到货"), &RPApplyFromSaleViewController::pushToDidNotGet);
    // A half-point line on the lower edge of the first row, at top + 65 - 0.5, separates the two
    // rows.
    aftersaleviews::addRule(*view(), QRectF(0, top + kRowHeight - 0.5, platform::screen::width(), 0.5));
    aftersalehelp::addHelpButton(*this);
}

void RPApplyFromSaleViewController::addRow(double top, const QString &title,
                                           void (RPApplyFromSaleViewController::*action)())
{
    const double w = platform::screen::width();
    auto row = platform::makeView<platform::Button>(QRectF(0, top, w, kRowHeight));
    row->setBackgroundColor(Qt::white);
    row->addAction(weak_from_this(), [this, action](platform::Button &) { (this->*action)(); });
    // The row icon is the image named after the title, 17 points square and centred: (65 - 17) / 2
    // = 24 from the row's top.
    row->addSubview(platform::makeView<platform::ImageView>(QRectF(25, (kRowHeight - 17) / 2, 17, 17),
                                                            platform::Image::named(title)));
    aftersaleviews::addLabel(*row, QRectF(54, 0, 200, kRowHeight), 15, smallviews::ink(), title);
    // The arrow sits 16 points from the right edge: on a 375-point screen its left is 375 - 16 -
    // 4.5 = 354.5.
    row->addSubview(
        platform::makeView<platform::ImageView>(QRectF(w - 16 - 4.5, (kRowHeight - 8) / 2, 4.5, 8),
                                                platform::Image::named(QStringLiteral("更多小箭头"))));
    view()->addSubview(row);
}

void RPApplyFromSaleViewController::pushToHaveGet()
{
    pushContainer<RPHaveGetGoodViewController>(*this, item);
}

void RPApplyFromSaleViewController::pushToDidNotGet()
{
    pushContainer<RPDidNotGetGoodViewController>(*this, item);
}

void RPApplyFromSaleViewController::pushgo() { aftersalehelp::pushgo(*this); }
