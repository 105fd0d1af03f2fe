/*
 * Builds a fixed-height list cell once and refills it for each case. The constructor lays out
 * bands on the content view, each ended by a rule: a 10pt backdrop gap, the date and service
 * number down to 45, the product down to 119.5, then the step and button down to 159.5, within
 * kHeight of 160. initWithModel only sets texts and the image. The button calls chooseCellToPush,
 * which runs thisCell.
 */
#include "aftersale/RPAfterSaleTableViewCell.h"

#include <QUrl>

#include "platform/media/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/text/Font.h"

#include "ui/base/MyTool.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/records/RecordFields.h"

#include "aftersale/AfterSaleViews.h"
#include "aftersale/records/RPAfterSaleListModel.h"

using namespace aftersaleviews;

RPAfterSaleTableViewCell::RPAfterSaleTableViewCell(const QRectF &frame) : platform::TableViewCell(frame)
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    platform::View &content = *contentView();
    addRule(content, QRectF(0, 0, w, 10), smallviews::backdrop());
    addRule(content, QRectF(0, 10, w, 0.5));
    content.addSubview(platform::makeView<platform::ImageView>(
        QRectF(10, 22, 11, 11), platform::Image::named(QStringLiteral("时间小图标"))));
    createTime = addLabel(content, QRectF(26, 10, 150, 35), 10, smallviews::grey());
    serveNum = addLabel(content, QRectF(w - 160, 10, 150, 35), 10, smallviews::grey(), QString(),
                        platform::HorizontalAlignment::Right);
    addRule(content, QRectF(0, 45, w, 0.5));
    productPic = platform::makeView<platform::ImageView>(QRectF(10, 55.5, 54, 54));
    productPic->setCornerRadius(3);
    productPic->setClipsToBounds(true);
    productPic->setBorderWidth(0.5);
    productPic->setBorderColor(smallviews::lineGrey());
    content.addSubview(productPic);
    // The name spans from x 69 to 5 short of the right edge and is 40 tall, next to the 54-point
    // picture.
    productName = addTextView(content, QRectF(69, 45.5, w - 74, 40), 13, smallviews::ink());
    skuLabel = addLabel(content, QRectF(74, 99.5, w - 84, 10), 11, smallviews::grey());
    addRule(content, QRectF(0, 119.5, w, 0.5));
    SaleState = addLabel(content, QRectF(10, 130, 200, 20), 11, smallviews::red());
    detailBtn = platform::makeView<platform::Button>(QRectF(w - 83, 125, 78, 30));
    detailBtn->setTitleFont(platform::Font::system(13));
    detailBtn->setTitleColor(smallviews::red());
    detailBtn->setBackgroundColor(Qt::white);
    detailBtn->setBorderWidth(1);
    detailBtn->setBorderColor(smallviews::red());
    detailBtn->setCornerRadius(3);
    detailBtn->setClipsToBounds(true);
    // The button has no destination of its own and defers to thisCell, so whoever fills the cell
    // decides what a tap does.
    detailBtn->addAction([this](platform::Button &) { chooseCellToPush(); });
    content.addSubview(detailBtn);
    addRule(content, QRectF(0, 159.5, w, 0.5));
}

void RPAfterSaleTableViewCell::initWithModel(const RPAfterSaleListModel &model)
{
    using recordfields::asSent;
    // Every shown field goes through asSent and is set on each call, so a reused cell keeps
    // nothing of its previous case.
    createTime->setText(MyTool::getDateStringWithDateFormat(asSent(model.createTime)));
    serveNum->setText(QStringLiteral("服务编号：%1").arg(asSent(model.applySn)));
    productPic->setImageWithURL(QUrl(asSent(model.imageUrl)));
    productName->setText(asSent(model.title));
    skuLabel->setText(asSent(model.skuDesc));
    SaleState->setText(asSent(model.stepName));
    // finished() picks the title: result details for a closed case, progress details otherwise.
    detailBtn->setTitle(model.finished() ? QStringLiteral("结果详情") : QStringLiteral("进度详情"));
}

void RPAfterSaleTableViewCell::chooseCellToPush()
{
    // With thisCell unset, a tap does nothing.
    if (thisCell) thisCell();
}
