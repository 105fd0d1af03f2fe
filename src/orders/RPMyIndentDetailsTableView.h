#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/View.h"

#include "ui/shared/records/RPIndentDetailsEntity.h"

#include "orders/records/RPIndentAddressEntity.h"
#include "orders/records/RPLogisticsEntity.h"

namespace platform {
class TableView;
class ViewController;
}  // namespace platform

// The content of an order's detail: one grouped table of five sections, the order's state, number and
// time; its lines; its amounts; its delivery address; and, by state, the payment channels (an unpaid
// order) or the parcel's latest step. A line opens its product, the step opens the trace, and choosing
// a channel is posted as "changPayType" with the channel's index as text ("0" alipay, "1" wx).
class RPMyIndentDetailsTableView : public platform::View,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate {
public:
    enum Section { Type, Lines, Amounts, Addresses, PayOrTrace, SectionCount };
    static constexpr const char *kChangPayType = "changPayType";
    // The payment channels by index: "alipay", "wx", "upacp".
    static const QStringList kChannels;

    explicit RPMyIndentDetailsTableView(const QRectF &frame);
    // A container whose table asks it for its rows.
    static std::shared_ptr<RPMyIndentDetailsTableView> initWithFrame(const QRectF &frame);

    // The order: state, formatted time, amounts in fen, number, lines, addresses, id and contact phone.
    void initWithTypeID(qint64 typeID, const QString &time, qint64 price, qint64 allprice,
                        const QString &orderSn, std::vector<RPIndentDetailsEntity> shopArr,
                        std::vector<RPIndentAddressEntity> addressArr, const QString &orderId,
                        const QString &telPhoneStr);
    void initWithPlusType(qint64 plusType, const QString &plusDesc, const QString &plusTitle,
                          qint64 plusPrice);
    void initWithPostPrice(qint64 postPrice);
    void receiveLogisticsData(std::vector<RPLogisticsEntity> logArr);

    void clickAli();
    void clickWx();

    int numberOfSections(platform::TableView &) override;
    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &table,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &indexPath) override;
    double heightForHeader(platform::TableView &, int) override;
    double heightForFooter(platform::TableView &, int section) override;
    std::shared_ptr<platform::View> viewForFooter(platform::TableView &, int section) override;
    void didSelectRow(platform::TableView &table, const platform::IndexPath &indexPath) override;

    qint64 typeID = 0;
    QString time;
    qint64 price = 0;
    qint64 allprice = 0;
    QString orderSn;
    std::vector<RPIndentDetailsEntity> shopArr;
    std::vector<RPIndentAddressEntity> addressArr;
    QString orderId;
    QString telPhoneStr;
    qint64 plusType = 0;
    QString plusDesc;
    QString plusTitle;
    qint64 plusPrice = 0;
    qint64 postPrice = 0;
    std::vector<RPLogisticsEntity> logArr;
    QString payName = QStringLiteral("alipay");
    std::shared_ptr<platform::TableView> detailsTableView;
    // The detail screen, which the rows open their screens from.
    std::weak_ptr<platform::ViewController> baseVC;

private:
    void choose(int channel);
    std::shared_ptr<platform::TableViewCell> lineCell(platform::TableView &table,
                                                      const platform::IndexPath &indexPath);
    std::shared_ptr<platform::TableViewCell> payOrTraceCell(platform::TableView &table,
                                                            const platform::IndexPath &indexPath);
};
