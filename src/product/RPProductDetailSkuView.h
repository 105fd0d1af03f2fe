#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"

#include "product/RPProductDetailSkuViewDelegate.h"

namespace platform {
class Button;
class ProgressHUD;
}  // namespace platform

class RPProductDetailSkuFootView;
class RPProductDetailViewController;
class RPRPProductDetailSkuViewTopView;

// The SKU sheet: one row per property of the product, whose value chips the shopper taps; the head
// shows the price, picture and stock of the chosen combination (prices and pictures from the lists
// the sheet was given, the stock from the server, whose answer for an earlier choice is dropped), the
// stepper the quantity. "确认" adds the line to the server cart (mode 1) or goes on to order
// confirmation (mode 2, after asking the server's clock whether a flash sale still runs). Nothing is
// sent while a property is unchosen or the chosen SKU is sold out.
//
// The detail screen opens it: it sets the lists and the product, then sends initTopView and
// initBottomControWithIndex, sets superVC (and, for mode 1, the delegate) and slides it in.
class RPProductDetailSkuView : public platform::View,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate {
public:
    enum Mode { AddToCart = 1, BuyNow = 2 };
    static constexpr double kConfirmHeight = 49;

    explicit RPProductDetailSkuView(const QRectF &frame);

    // Inputs, set before initTopView.
    std::vector<std::shared_ptr<RPProductDetailSkuEntity>> skuEntityContents;
    QStringList skus;
    QStringList skuPrices;
    QStringList skuPics;
    bool isFlash = false;  // mode 1: the product's flag, sent with the cart line
    QString productId;     // mode 1
    std::shared_ptr<RPProductDetailEntity> productDetailEntity;
    std::weak_ptr<RPProductDetailViewController> superVC;
    std::weak_ptr<RPProductDetailSkuViewDelegate> delegate;

    void initTopView();
    void initBottomControWithIndex(int mode);

    // A row recorded a tapped value.
    void requestOtherSkuWithSkuProps();
    void addToShopAction();
    void buyAction();

    QString skuProps() const { return m_skuProps; }
    const std::shared_ptr<RPRPProductDetailSkuViewTopView> &topView() const { return m_topView; }
    const std::shared_ptr<platform::TableView> &tableView() const { return m_tableView; }
    const std::shared_ptr<RPProductDetailSkuFootView> &tableFootView() const { return m_tableFootView; }
    const std::shared_ptr<platform::Button> &confirmButton() const { return m_confirmButton; }

    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &indexPath) override;

private:
    void showLocalPriceAndPicture();
    void stockArrived(const QString &key, const ResponseEnvelope &envelope);
    void getNetWorkShopCar();
    void cartAnswered(const ResponseEnvelope &envelope);
    void buyFlashAction();
    void buyNormalAction();
    // The checks before a line leaves: every property chosen, the chosen SKU not sold out. False, with
    // the alert shown, when one fails.
    bool choiceIsComplete() const;
    void showOverlay();
    void hideOverlay();

    QString m_skuProps;
    std::shared_ptr<RPRPProductDetailSkuViewTopView> m_topView;
    std::shared_ptr<platform::TableView> m_tableView;
    std::shared_ptr<RPProductDetailSkuFootView> m_tableFootView;
    std::shared_ptr<platform::Button> m_confirmButton;
    std::shared_ptr<platform::ProgressHUD> m_hud;
};
