#include "ui/shared/RPMyShopTableViewCell.h"

#include <QUrl>

#include "platform/media/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewController.h"

#include "ui/base/UIColorHex.h"

#include "ui/shared/RPIndentDetailsEntity.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/ApplyFromSaleScene.h"

namespace {

constexpr double kTextLeft = 76;
constexpr double kCountTop = 44;
constexpr double kPriceTop = 60;
constexpr double kVariantShift = 18;

QColor css(const char *hex) { return UIColorHex::colorWithCSS(QLatin1String(hex)); }

std::shared_ptr<platform::Label> label(platform::View &parent, const QRectF &frame, const char *colour,
                                       const QString &text = QString())
{
    auto made = platform::makeView<platform::Label>(frame);
    made->setFont(platform::Font::system(12));
    made->setTextColor(css(colour));
    made->setText(text);
    parent.addSubview(made);
    return made;
}

std::shared_ptr<platform::View> rule(platform::View &parent, double y)
{
    auto made = platform::View::make(QRectF(0, y, platform::screen::width(), 0.5));
    made->setBackgroundColor(css("#dddddd"));
    parent.addSubview(made);
    return made;
}

}  // namespace

RPMyShopTableViewCell::RPMyShopTableViewCell(const QRectF &frame) : platform::TableViewCell(frame)
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    platform::View &content = *contentView();
    lineView = rule(content, 0);
    shopImage = platform::makeView<platform::ImageView>(QRectF(8, 11, 60, 60));
    shopImage->setCornerRadius(3);
    shopImage->setClipsToBounds(true);
    shopImage->setBorderWidth(0.5);
    shopImage->setBorderColor(css("#dddddd"));
    content.addSubview(shopImage);
    shopTitle = platform::makeView<platform::TextView>(QRectF(kTextLeft - 5, 5, w - kTextLeft - 10, 36));
    shopTitle->setFont(platform::Font::system(12));
    shopTitle->setTextColor(css("#333333"));
    shopTitle->setBackgroundColor(Qt::transparent);
    shopTitle->setUserInteractionEnabled(false);
    content.addSubview(shopTitle);
    skuSecsLabel = label(content, QRectF(kTextLeft, 40, w - kTextLeft - 10, 14), "#aaaaaa");
    skuSecsLabel->setHidden(true);
    shopTextConut = label(content, QRectF(kTextLeft, kCountTop, 30, 14), "#aaaaaa", QStringLiteral("数量"));
    shopConut = label(content, QRectF(kTextLeft + 32, kCountTop, 80, 14), "#333333");
    shopTextPrice = label(content, QRectF(kTextLeft, kPriceTop, 30, 14), "#aaaaaa", QStringLiteral("单价"));
    shopPrice = label(content, QRectF(kTextLeft + 32, kPriceTop, 100, 14), "#f84e4e");
    putInBtn = platform::makeView<platform::Button>(QRectF(w - 15 - 98, kHeight - 25 - 10, 98, 25));
    putInBtn->setTitle(QStringLiteral("申请售后"));
    putInBtn->setTitleFont(platform::Font::system(13));
    putInBtn->setTitleColor(css("#f84e4e"));
    putInBtn->setBorderColor(css("#f84e4e"));
    putInBtn->setBorderWidth(1);
    putInBtn->setCornerRadius(3);
    putInBtn->setHidden(true);
    putInBtn->addAction([this](platform::Button &) { clickOmbrel(); });
    content.addSubview(putInBtn);
    downLineView = rule(content, kHeight - 0.5);
}

void RPMyShopTableViewCell::initWithMyShopTableViewCellWithEntity(
    const std::shared_ptr<RPIndentDetailsEntity> &entity, qint64 typeID)
{
    model = entity;
    shopImage->setImageWithURL(QUrl(entity->imageUrl), platform::Image::named(QStringLiteral("双排未加载")));
    shopTitle->setText(entity->title);
    shopConut->setText(entity->count);
    shopPrice->setText(QString::asprintf("￥%0.2f", double(entity->market)));
    putInBtn->setHidden(typeID != 1 && typeID != 4);
    const QString variant = entity->skuDesc.trimmed();
    const bool withVariant = typeID == 1 && !entity->skuDesc.isEmpty();
    skuSecsLabel->setHidden(!withVariant);
    skuSecsLabel->setText(withVariant ? variant : QString());
    const double shift = withVariant ? kVariantShift : 0;
    for (const auto &row : {shopTextConut, shopConut}) row->setTop(kCountTop + shift);
    for (const auto &row : {shopTextPrice, shopPrice}) row->setTop(kPriceTop + shift);
}

void RPMyShopTableViewCell::clickOmbrel()
{
    const auto screen = baseVC.lock();
    if (!screen || !model) return;
    SceneOpener::push(*screen, ApplyFromSaleScene{model->orderId, model->productId, model->skuHash,
                                                  model->allPrice, model->count, telPhoneStr});
}
