#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "platform/ui/TableViewCell.h"

#include "ui/shared/records/RPReportListEntity.h"

#include "reports/ReportsCalls.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

// A row of the report list: the report's picture across the row, its title over the lower edge, and
// in the top right corner a praise button with the count, which praises the report (or withdraws the
// praise) straight from the row. The row asks the list to send the praise and shows how it went.
class RPRepotListTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kFadeDuration = 0.5;

    explicit RPRepotListTableViewCell(const QRectF &frame = QRectF());

    // Fills or refills the row from a record.
    void initWithEntity(const std::shared_ptr<RPReportListEntity> &entity);

    // The praise button's action, and the request it sends.
    void prasieAndCancel(platform::Button &sender);
    void requestAddPraiseAndCancelPraisieWithType();

    std::shared_ptr<platform::ImageView> bgImageView;
    std::shared_ptr<platform::Label> titleLbl;
    std::shared_ptr<platform::Button> pricebtn;
    std::shared_ptr<platform::Label> pricelable;
    QString daliyId;
    QString path;
    // The praise state the last tap asks for.
    bool isPrice = false;
    // The server's message of the last failed praise.
    QString reason;
    // After a successful change: the state now shown and the count now shown. Set by the list for the
    // record the row shows; the answer goes to the record that was tapped, even when the row shows
    // another one by the time it comes.
    std::function<void(bool isPrice, const QString &count)> ChosenIDBlock;
    std::function<void(const QString &reason)> fail;
    // Sends the praise of report `dailyId`, or its withdrawal (`cancel`); set by the list.
    std::function<void(const QString &dailyId, bool cancel, ReportsCalls::Done done)> sendPraise;

private:
    void buildRow();
    void showPraised(bool praised);
    void sizeButtonToCount();

    std::shared_ptr<RPReportListEntity> m_entity;
};
