/*
 * Registers the client's screens in one pass, each through its own static registerScene, so that
 * the storyboards' scenes can be opened by storyboard and identifier. The shown registrations go
 * through SceneOpener: the cart screen's pairs its NetworkShopCarScene with its controller class.
 * The function keeps no state and takes no input, so the list itself is the whole record of which
 * screens are registered.
 */
#include "app/Scenes.h"

#include "platform/ui/Storyboard.h"

#include "ui/base/RPBaseTabBarC.h"

#include "ui/shared/RPHtmlViewController.h"

#include "account/RPAboutUsViewController.h"
#include "account/RPAddressAddTableViewController.h"
#include "account/RPAdressListViewController.h"
#include "account/RPFindPassWordViewController.h"
#include "account/RPLoginViewController.h"
#include "account/RPMyFavourViewController.h"
#include "account/RPMyInfoViewController.h"
#include "account/RPMyInformationTableViewController.h"
#include "account/RPMyMessageTableViewController.h"
#include "account/RPSettingTabelViewController.h"
#include "account/RPSigninViewController.h"
#include "account/RPTicklingViewController.h"
#include "aftersale/RPApplyFromSaleViewController.h"
#include "aftersale/RPOmbrelTableViewController.h"
#include "aftersale/RPShopAfterServiceViewController.h"
#include "cart/RPNetworkShopCarViewController.h"
#include "cart/RPShopViewController.h"
#include "checkout/RPOrderSureViewController.h"
#include "checkout/RPPayMentViewController.h"
#include "checkout/RPPaySuccessViewController.h"
#include "checkout/RPPayViewController.h"
#include "checkout/RPShopSureViewController.h"
#include "home/RPFirstTagSelectVC.h"
#include "home/RPHomeFreshViewController.h"
#include "home/RPHomeHotNormalProductsViewController.h"
#include "home/RPHomeSelecteViewController.h"
#include "home/RPHomeViewController.h"
#include "home/RPSujectViewController.h"
#include "home/RPTagDetailViewController.h"
#include "orders/RPLogisticsTableViewController.h"
#include "orders/RPMyIndentDetailsViewController.h"
#include "orders/RPMyIndentTableViewController.h"
#include "orders/RPWaitConsigneeViewController.h"
#include "orders/RPWaitJudgeViewController.h"
#include "orders/RPWaitPayViewController.h"
#include "product/RPProductDetailViewController.h"
#include "reports/RPCommentViewController.h"
#include "reports/RPReportDetailViewController.h"
#include "reports/RPReportProductViewController.h"
#include "reports/RPReportViewController.h"
#include "search/RPHotShopListViewController.h"
#include "search/RPSearchShopViewController.h"

#include "app/RPStartViewController.h"

// Makes one call per screen header included above; registering a new screen takes both its include
// and its call here.
void registerScenes()
{
    // Registers the start screen, whose scene the main storyboard opens first.
    RPStartViewController::registerScene();
    RPBaseTabBarC::registerScene();
    RPReportViewController::registerScene();
    RPMyInfoViewController::registerScene();
    RPLoginViewController::registerScene();
    RPSigninViewController::registerScene();
    RPFindPassWordViewController::registerScene();
    RPMyInformationTableViewController::registerScene();
    RPMyMessageTableViewController::registerScene();
    RPMyFavourViewController::registerScene();
    RPSettingTabelViewController::registerScene();
    RPTicklingViewController::registerScene();
    RPAboutUsViewController::registerScene();
    RPWaitPayViewController::registerScene();
    RPWaitConsigneeViewController::registerScene();
    RPWaitJudgeViewController::registerScene();
    RPShopAfterServiceViewController::registerScene();
    RPApplyFromSaleViewController::registerScene();
    RPOmbrelTableViewController::registerScene();
    // Registers the shared web page screen, which other screens open from several places.
    RPHtmlViewController::registerScene();
    RPProductDetailViewController::registerScene();
    RPFirstTagSelectVC::registerScene();
    RPHomeFreshViewController::registerScene();
    RPHomeSelecteViewController::registerScene();
    RPHomeHotNormalProductsViewController::registerScene();
    RPSujectViewController::registerScene();
    RPTagDetailViewController::registerScene();
    RPReportDetailViewController::registerScene();
    RPReportProductViewController::registerScene();
    RPHomeViewController::registerScene();
    RPSearchShopViewController::registerScene();
    // Registers the networked cart screen; its registerScene pairs NetworkShopCarScene with
    // RPNetworkShopCarViewController.
    RPNetworkShopCarViewController::registerScene();
    RPShopViewController::registerScene();
    RPPaySuccessViewController::registerScene();
    RPPayViewController::registerScene();
    RPPayMentViewController::registerScene();
    RPShopSureViewController::registerScene();
    RPMyIndentDetailsViewController::registerScene();
    RPMyIndentTableViewController::registerScene();
    RPAdressListViewController::registerScene();
    RPAddressAddTableViewController::registerScene();
    RPLogisticsTableViewController::registerScene();
    RPCommentViewController::registerScene();
    RPOrderSureViewController::registerScene();
    RPHotShopListViewController::registerScene();
}
