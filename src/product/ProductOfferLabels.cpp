/*
 * Draws an add-on offer as a framed box holding a red tag and a description. The constructor
 * builds the box with placeholder texts and adds it to the host. initwithModel then sizes the tag
 * to the model's title. It takes the description's width from the box's current width, so the
 * caller must set the box's frame first.
 */
#include "product/ProductOfferLabels.h"

#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "product/ProductRowLook.h"

ProductOfferLabels::ProductOfferLabels(platform::View &host)
{
    reduceView = platform::View::make();
    reduceView->setClipsToBounds(true);
    reduceView->setCornerRadius(4);
    reduceView->setBorderWidth(0.5);
    reduceView->setBorderColor(smallviews::lineGrey());
    reduceTag = smallviews::label(QRectF(), QString(), 11, QColor(Qt::white));
    reduceTag->setClipsToBounds(true);
    reduceTag->setCornerRadius(4);
    reduceTag->setBackgroundColor(smallviews::red());
    reduceTag->setText(QStringLiteral("满减"));
    reduceTag->setTextAlignment(platform::HorizontalAlignment::Center);
    reduceLabel = smallviews::label(QRectF(), QString(), 14, smallviews::grey());
    reduceLabel->setText(QStringLiteral("满100减20"));
    reduceView->addSubview(reduceTag);
    reduceView->addSubview(reduceLabel);
    host.addSubview(reduceView);
}

void ProductOfferLabels::initwithModel(const RPProductPlusModel &model)
{
    const double titleWidth = productrowlook::oneLineWidth(model.plusTitle, 14);
    // With a title 30 points wide, the tag sits at x 7 and is 35 wide.
    reduceTag->setFrame(QRectF(7, 7, titleWidth + 5, 20));
    reduceTag->setText(model.plusTitle);
    // Continuing that example in a box 300 wide: the description starts at x 47 and is 300 - 30 -
    // 27 = 243 wide, ending at 290, which is 10 points before the box's right end.
    reduceLabel->setFrame(QRectF(titleWidth + 7 + 10, 7, reduceView->width() - titleWidth - 7 - 20, 20));
    reduceLabel->setText(model.plusDesc);
}
