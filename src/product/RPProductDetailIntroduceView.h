#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "platform/ui/TableView.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/records/RPProductDetailCommentEntity.h"
#include "ui/shared/records/RPProductDetailEntity.h"

#include "product/RPProductDetailIntroduceViewDelegate.h"
#include "product/RPProductDetailSectionView.h"
#include "product/records/RPProductDetailImageEntity.h"
#include "product/records/RPProductDetailParamEntity.h"
#include "product/records/RPProductDetailPicEntity.h"
#include "product/records/RPProductPlusModel.h"

class RPShopTagTableViewCell;

// The scrolling body of the product page, one table of four sections: pictures, price and add-on
// offer; the store's introduction and the buy tags; the review heading with up to two reviews; and a
// tab of detail pictures (state 1) or parameters (state 2), switched by the header of that section.
// The screen hands it its data through the four setters, in their order, and reloads it. While the
// table scrolls it fades the screen's bar in and tells the screen when to show its own copy of the
// switch, so that both switches always show the same tab.
class RPProductDetailIntroduceView : public platform::View,
                                     public platform::TableViewDataSource,
                                     public platform::TableViewDelegate {
    struct Token {
        explicit Token() = default;
    };

public:
    enum Section { Pictures, Introduction, Reviews, Tab, SectionCount };
    static constexpr double kSectionViewHeight = 46;

    // Only initWithFrame makes one: the table needs the view shared to ask it for rows.
    static std::shared_ptr<RPProductDetailIntroduceView> initWithFrame(const QRectF &frame);
    RPProductDetailIntroduceView(Token, const QRectF &frame);

    std::weak_ptr<RPBaseViewController> detailVC;  // the screen: its bar and navigation controller
    std::weak_ptr<RPProductDetailIntroduceViewDelegate> delegate;

    // The setters, sent in this order after each load; none reloads.
    void initWithinitWithCommentArr(
        const std::vector<std::shared_ptr<RPProductDetailCommentEntity>> &commentArr,
        const QString &productId, qint64 commentCount);
    void initWithTagArr(const QStringList &tagArr,
                        const std::vector<std::shared_ptr<RPProductDetailImageEntity>> &imageArr,
                        const std::vector<std::shared_ptr<RPProductDetailParamEntity>> &paramsArr,
                        double parCellHeight);
    void initWithPlusModel(const std::shared_ptr<RPProductPlusModel> &plusModel, double top);
    void initWithPicArr(const std::vector<std::shared_ptr<RPProductDetailPicEntity>> &picArr,
                        const std::shared_ptr<RPProductDetailEntity> &model);

    // The screen's switch was tapped.
    void receiveState(qint64 state);
    // 1, 2 or 3 becomes the tab and the table reloads; other values change nothing.
    void switchValue(qint64 value);
    // A tap on the table's own switch.
    void click(platform::Button &sender);
    void pushCommentVC();

    qint64 state() const { return m_state; }
    // The reviews the table shows, as the last setter handed them.
    const std::vector<std::shared_ptr<RPProductDetailCommentEntity>> &judgeArr() const { return m_judgeArr; }
    const std::shared_ptr<platform::TableView> &introduceTableView() const { return m_introduceTableView; }
    const std::shared_ptr<RPProductDetailSectionView> &sectionView() const { return m_sectionView; }
    double top() const { return m_top; }
    double parOtherHeight() const { return m_parOtherHeight; }

    // Table.
    int numberOfSections(platform::TableView &) override;
    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &indexPath) override;
    double heightForHeader(platform::TableView &, int section) override;
    double heightForFooter(platform::TableView &, int section) override;
    std::shared_ptr<platform::View> viewForHeader(platform::TableView &, int section) override;
    void scrollViewDidScroll(platform::ScrollView &scrollView) override;
    void scrollViewDidEndDecelerating(platform::ScrollView &scrollView) override;

private:
    bool hasOffer() const;
    int imageRows() const;
    bool hasParameterFiller() const;
    double reviewHeight(int row) const;
    void fillTags(RPShopTagTableViewCell &row) const;
    std::shared_ptr<platform::TableViewCell> tabCell(platform::TableView &tableView,
                                                     const platform::IndexPath &indexPath);
    double tabHeight(int row) const;
    platform::View *customNav() const;

    qint64 m_state = 1;
    std::shared_ptr<platform::TableView> m_introduceTableView;
    std::vector<std::shared_ptr<RPProductDetailCommentEntity>> m_judgeArr;
    QString m_productId;
    qint64 m_commentCount = 0;
    QStringList m_tagArr;
    std::vector<std::shared_ptr<RPProductDetailImageEntity>> m_imageArr;
    std::vector<std::shared_ptr<RPProductDetailParamEntity>> m_paramsArr;
    double m_parCellHeight = 0;
    double m_parOtherHeight = 0;
    std::shared_ptr<RPProductPlusModel> m_plusModel;
    double m_top = 0;
    std::vector<std::shared_ptr<RPProductDetailPicEntity>> m_picArr;
    std::shared_ptr<RPProductDetailEntity> m_detailmodel;
    std::shared_ptr<RPProductDetailSectionView> m_sectionView;
    // A row of the tag cloud kept to measure the tags' height.
    std::shared_ptr<RPShopTagTableViewCell> m_tagSizer;
};
