#pragma once

#include <QStringList>

#include <memory>

#include "platform/foundation/Value.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/View.h"

class RPBaseViewController;
class RPMyInfoHeaderView;
class RPMyInfoViewController;

namespace platform {
class StretchyHeader;
class TableView;
}  // namespace platform

// The personal centre's list: the stretchy header, the order shortcuts with their badges, and four
// rows (the cart with its count, favourites, the customer-service call and settings). Scrolling fades
// in the personal centre's yellow bar. What the rows open is pushed on the personal centre's
// navigation controller; none asks for a login.
class RPMyInfoTableView : public platform::View,
                          public platform::TableViewDataSource,
                          public platform::TableViewDelegate {
public:
    static constexpr double kStickyHeight = 70;

    // The list of `frame`, built (addTabelView) once it is shared.
    static std::shared_ptr<RPMyInfoTableView> make(const QRectF &frame);
    explicit RPMyInfoTableView(const QRectF &frame);

    void initWithShopCarCount(qint64 count);
    void receiveWaitPay(const platform::Value &waitPay, const platform::Value &waitConsignee,
                        const platform::Value &waitJudge);
    // The header's tap: the profile, or the login.
    void pushInfo();
    // The call alert's answer: "拨打" (1) calls the customer service.
    void alertViewClickedButtonAtIndex(int buttonIndex);

    int numberOfSections(platform::TableView &) override;
    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &indexPath) override;
    double heightForFooter(platform::TableView &, int section) override;
    std::shared_ptr<platform::View> viewForFooter(platform::TableView &, int section) override;
    void didSelectRow(platform::TableView &tableView, const platform::IndexPath &indexPath) override;
    void scrollViewDidScroll(platform::ScrollView &scrollView) override;

    std::shared_ptr<platform::TableView> myInfoTableView;
    std::shared_ptr<RPMyInfoHeaderView> infoHeaderView;
    std::weak_ptr<RPBaseViewController> superVC;
    std::weak_ptr<RPMyInfoViewController> myInfoVC;
    qint64 shopCarCount = 0;
    platform::Value waitPay;
    platform::Value waitConsignee;
    platform::Value waitJudge;
    QStringList oneSectionImageArr;
    QStringList oneSectionNameArr;

private:
    void addTabelView();
    void showCallAlert();

    std::shared_ptr<platform::StretchyHeader> m_stretchyHeader;
};
