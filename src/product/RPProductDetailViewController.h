#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/RPShareView.h"
#include "ui/shared/RPShareViewHost.h"
#include "ui/shared/SceneInputs.h"
#include "ui/shared/records/RPProductDetailCommentEntity.h"
#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "product/ProductCalls.h"
#include "product/RPProductDetailIntroduceViewDelegate.h"
#include "product/RPProductDetailSkuViewDelegate.h"
#include "product/records/RPProductDetailImageEntity.h"
#include "product/records/RPProductDetailPicEntity.h"
#include "product/records/RPProductDetailSiftEntity.h"
#include "product/records/RPProductPlusModel.h"

namespace platform {
class Button;
class ProgressHUD;
}  // namespace platform

class RPProductDetailBottomView;
class RPProductDetailIntroduceView;
class RPProductDetailSectionView;
class RPProductDetailSkuView;
class RPProductDetailTopView;

// The page of one product, opened from every product card, banner and message with its id. It loads
// the product each time it comes into view and shows it in its table (pictures, price, offer,
// introduction and tags, two reviews, the picture-text or parameter tab), under the floating back,
// share and like buttons, a bar of its own that fades in as the page scrolls, a fixed copy of the tab
// switch, and the bottom bar with the cart, "加入购物车" and "立刻购买". Adding to the cart and buying
// go through the SKU sheet, which slides up over a dimmed backdrop, as the share panel does.
class RPProductDetailViewController : public RPBaseViewController,
                                      public SceneInputs<ProductDetailScene>,
                                      public RPProductDetailIntroduceViewDelegate,
                                      public RPProductDetailSkuViewDelegate,
                                      public RPShareViewHost {
public:
    // What showBackViewWithType opens.
    enum BackViewType { Share = 0, AddToCart = 1, BuyNow = 2 };
    static constexpr double kSheetDuration = 0.3;

    // The scene "RPProductDetailViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const ProductDetailScene &inputs) override;
    QString productId() const { return m_productId; }
    bool isFlash() const { return m_isFlash; }
    void setIsFlash(bool isFlash) { m_isFlash = isFlash; }
    // An end of the flash sale that replaces the reply's; no opener sets it.
    quint64 flashEndTime = 0;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Loads the product: mode 1 under a progress overlay, any other mode without one.
    void requestUIStateHud(int mode);
    void UpdatdeIntroduceTableView();
    // 0 the share panel, 1 the SKU sheet for the cart, 2 the SKU sheet for buying at once.
    void showBackViewWithType(int type);
    const std::shared_ptr<platform::View> &backView() const { return m_backView; }
    void setBackView(const std::shared_ptr<platform::View> &backView) override { m_backView = backView; }
    // Takes the backdrop, and the sheet or panel on it, off the screen at once.
    void removeBackView();
    // The tap on the backdrop outside the sheet or panel.
    void timeForShareView() override;
    double contentOffsetY();
    void likeClick(platform::Button &sender);
    void shareShop();
    void clickState(platform::Button &sender);
    void rightBarItemPress(platform::Button *sender) override;

    // What the sheet and the reviews row of this screen ask the store, through it.
    void askSkuStock(const QString &skuProps, ProductCalls::Done done) const;
    void askToAddToCart(const ProductCalls::CartLine &line, ProductCalls::Done done) const;
    void askServerTime(ProductCalls::Done done) const;
    void askReviewPage(qint64 page, ProductCalls::Done done) const;

    void onOffDetailVCSectionView(qint64 onOff) override;
    void changSectionViewState(qint64 state) override;
    void closeSkuView(bool added) override;

    // What the last load left.
    const std::shared_ptr<RPProductDetailEntity> &productEntity() const { return m_productEntity; }
    const std::vector<std::shared_ptr<RPProductDetailPicEntity>> &pics() const { return m_pics; }
    const std::vector<std::shared_ptr<RPProductDetailCommentEntity>> &judgeArr() const { return m_judgeArr; }
    // The last review of the reply, shown or not: its height stands for every shown review's.
    const std::shared_ptr<RPProductDetailCommentEntity> &commententity() const { return m_commententity; }
    const QStringList &tagArr() const { return m_tagArr; }
    qint64 commentCount() const { return m_commentCount; }
    QString flashBuyMax() const { return m_flashBuyMax; }
    const QByteArray &imageData() const { return m_imageData; }
    qint64 state() const { return m_state; }
    double top() const { return m_top; }
    const std::shared_ptr<RPProductDetailIntroduceView> &introduceView() const { return m_introduceView; }
    const std::shared_ptr<RPProductDetailSectionView> &sectionView() const { return m_sectionView; }
    const std::shared_ptr<RPProductDetailTopView> &topView() const { return m_topView; }
    const std::shared_ptr<RPProductDetailBottomView> &bottomView() const { return m_bottomView; }
    const std::shared_ptr<platform::Button> &shareBtn() const { return m_shareBtn; }
    const std::shared_ptr<platform::Button> &likeBtn() const { return m_likeBtn; }
    const std::shared_ptr<RPProductDetailSkuView> &skuView() const { return m_skuView; }
    const std::shared_ptr<RPShareView> &shareView() const { return m_shareView; }

private:
    void detailArrived(const ResponseEnvelope &envelope);
    void fillProduct(const platform::Value &reply);
    void fetchShareImage();
    void buildTopView();
    void buildBarPair();
    void buildBottomView();
    void handOverToTable();
    void skuListsArrived(int type, const ResponseEnvelope &envelope);
    void openSheet(int type);
    void openSharePanel();
    // The dimmed backdrop every sheet and panel slides up on, in front of everything.
    std::shared_ptr<platform::View> makeBackdrop();
    void slideIn(platform::View &sheet);
    void praiseAnswered(const ResponseEnvelope &envelope);
    void hideOverlay();

    QString m_productId;
    bool m_isFlash = false;

    std::shared_ptr<RPProductDetailEntity> m_productEntity;
    std::vector<std::shared_ptr<RPProductDetailPicEntity>> m_pics;
    QByteArray m_imageData;
    std::shared_ptr<RPProductPlusModel> m_plusModel;
    std::vector<std::shared_ptr<RPProductDetailCommentEntity>> m_judgeArr;
    std::shared_ptr<RPProductDetailCommentEntity> m_commententity;
    qint64 m_commentCount = 0;
    QStringList m_tagArr;
    std::vector<std::shared_ptr<RPProductDetailImageEntity>> m_imageArr;
    std::shared_ptr<RPProductDetailSiftEntity> m_siftEntity;
    QString m_flashBuyMax;
    qint64 m_state = 1;
    std::vector<std::shared_ptr<RPProductDetailSkuEntity>> m_sKuContents;
    QStringList m_skuPices;
    QStringList m_skuPricesContents;
    QStringList m_skus;
    float m_plusTypeHeight = 0;
    float m_tagHeight = 0;
    float m_commentenHeight = 0;
    double m_top = 0;
    // Bumped on every load, so a late picture of an earlier load is not taken for this one's.
    quint64 m_load = 0;

    std::shared_ptr<RPProductDetailIntroduceView> m_introduceView;
    std::shared_ptr<RPProductDetailSectionView> m_sectionView;
    std::shared_ptr<RPProductDetailTopView> m_topView;
    std::shared_ptr<RPProductDetailBottomView> m_bottomView;
    std::shared_ptr<platform::Button> m_shareBtn;
    std::shared_ptr<platform::Button> m_likeBtn;
    std::shared_ptr<platform::View> m_barLine;
    std::shared_ptr<platform::View> m_backView;
    std::shared_ptr<RPProductDetailSkuView> m_skuView;
    std::shared_ptr<RPShareView> m_shareView;
    std::shared_ptr<platform::ProgressHUD> m_hud;
};
