/*
 * Shows one line of the on-device cart and drives its count and delete. Views are built once at
 * construction. `initWithEntity` binds a line, sizes the inner property list to fit every
 * property, and makes the row that list's data source and delegate. The − and + buttons rewrite
 * the shared entity's `buyNum` text and have `superVC` total the cart again. Delete asks for
 * confirmation first. `initWithEntity` must run before any tap, since every action reads `entity`.
 */
#include "cart/RPShopTableViewCell.h"

#include <QUrl>

#include "platform/foundation/Value.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/records/RPProductDetailSkuEntity.h"

#include "cart/CartViews.h"
#include "cart/RPShopCellTableViewCell.h"
#include "cart/RPShopViewController.h"

namespace {

// Reuse identifier of the inner property rows.
const QString kPropertyCell = QStringLiteral("cell");
// Row height with no properties: the property list's top (84) plus its 10-point bottom margin.
constexpr double kLineHeight = 94;

qint64 integerOf(const QString &text) { return platform::Value(text).intValue(); }

std::shared_ptr<platform::Button> stepButton(const QRectF &frame, const QString &picture)
{
    auto button = platform::makeView<platform::Button>(frame);
    button->setImage(platform::Image::named(picture));
    return button;
}

}  // namespace

// The frame's size is ignored. The row starts screen-wide and 94 tall; the screen gives the real
// height through `heightFor`.
RPShopTableViewCell::RPShopTableViewCell(const QRectF &frame)
    : platform::TableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width(), kLineHeight)))
{
    setSelectionStyle(SelectionStyle::None);
    awakeFromNib();
}

// Two properties give 30 × 2 + 94 = 154. This matches the inner list's frame set in
// `initWithEntity`, which starts at 84 and is 2 × 30 + 10 = 70 tall.
double RPShopTableViewCell::heightFor(std::size_t properties)
{
    return RPShopCellTableViewCell::kHeight * double(properties) + kLineHeight;
}

// The row's own layout; the property list keeps to x 92 and y 84 on.
void RPShopTableViewCell::awakeFromNib()
{
    const double w = platform::screen::width();
    picIV = platform::makeView<platform::ImageView>(QRectF(10, 10, 72, 72));
    picIV->setContentMode(platform::ImageView::ContentMode::AspectFill);
    picIV->setClipsToBounds(true);
    titleLbl = smallviews::label(QRectF(92, 8, w - 102, 38), QString(), 14, smallviews::ink());
    titleLbl->setNumberOfLines(2);
    // −, the count and + span 92–120, 119–159 and 158–186. Each overlaps the next by one point, so
    // neighbouring 1-point borders coincide.
    reduceBtn = stepButton(QRectF(92, 50, 28, 26), QStringLiteral("点击左边"));
    buyNum = smallviews::label(QRectF(119, 50, 40, 26), QString(), 14, smallviews::ink());
    buyNum->setTextAlignment(platform::HorizontalAlignment::Center);
    addBtn = stepButton(QRectF(158, 50, 28, 26), QStringLiteral("点击右边-"));
    deletedBtn = platform::makeView<platform::Button>(QRectF(w - 60, 50, 50, 26));
    deletedBtn->setTitle(QStringLiteral("删除"));
    deletedBtn->setTitleFont(platform::Font::system(14));
    deletedBtn->setTitleColor(smallviews::grey());
    for (platform::View *framed :
         {static_cast<platform::View *>(reduceBtn.get()), static_cast<platform::View *>(buyNum.get()),
          static_cast<platform::View *>(addBtn.get())}) {
        framed->setBorderWidth(1);
        framed->setBorderColor(smallviews::grey());
        framed->setClipsToBounds(true);
    }
    addBtn->addAction([this](platform::Button &) { addAction(); });
    reduceBtn->addAction([this](platform::Button &) { reduceAction(); });
    deletedBtn->addAction([this](platform::Button &) { deletAction(); });

    // It never scrolls; `initWithEntity` makes it tall enough for all of the line's properties.
    tableView = platform::makeView<platform::TableView>();
    tableView->registerClass<RPShopCellTableViewCell>(kPropertyCell);
    tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    tableView->setBackgroundColor(Qt::transparent);
    tableView->setScrollEnabled(false);
    tableView->setRowHeight(RPShopCellTableViewCell::kHeight);
    for (const std::shared_ptr<platform::View> &view : std::initializer_list<std::shared_ptr<platform::View>>{
             picIV, titleLbl, reduceBtn, buyNum, addBtn, deletedBtn, tableView}) {
        contentView()->addSubview(view);
    }
}

// `entity` is set first because the reload below reads `numberOfRows` from it. The frame is sized
// before the reload so every property row fits.
void RPShopTableViewCell::initWithEntity(const std::shared_ptr<RPProductDetailEntity> &line)
{
    entity = line;
    // Its data source and delegate once the row is shared; the row owns the list, so weakly.
    const auto self = sharedAs<RPShopTableViewCell>();
    tableView->setDataSource(std::weak_ptr<platform::TableViewDataSource>(self));
    tableView->setDelegate(std::weak_ptr<platform::TableViewDelegate>(self));
    tableView->setFrame(QRectF(92, kPropertiesTop, platform::screen::width() - 102,
                               RPShopCellTableViewCell::kHeight * double(line->pros.size()) + 10));
    picIV->setImageWithURL(QUrl(line->imageUrl), platform::Image::named(QStringLiteral("bigloading.jpg")));
    titleLbl->setText(line->title);
    tableView->reloadData();
    buyNum->setText(line->buyNum);
}

// No rows until a line is bound.
int RPShopTableViewCell::numberOfRows(platform::TableView &, int)
{
    return entity ? int(entity->pros.size()) : 0;
}

// The rows are registered under `kPropertyCell` as `RPShopCellTableViewCell`, so the cast finds
// that type. `numberOfRows` caps `indexPath.row` at the size of `pros`.
std::shared_ptr<platform::TableViewCell> RPShopTableViewCell::cellForRow(platform::TableView &table,
                                                                         const platform::IndexPath &indexPath)
{
    const auto cell = std::dynamic_pointer_cast<RPShopCellTableViewCell>(
        table.dequeueReusableCell(kPropertyCell, indexPath));
    cell->initWithEntity(*entity->pros[std::size_t(indexPath.row)]);
    return cell;
}

// Writes the text into the entity that the screen's list also holds, so the screen's total and
// save see the new count.
void RPShopTableViewCell::setCount(qint64 count)
{
    entity->buyNum = QString::number(count);
    buyNum->setText(entity->buyNum);
    if (const auto screen = superVC.lock()) screen->countChanged();
}

// With `buyMax` "5", a `buyNum` of "3" becomes 4, "5" stays 5, and "7" drops to 5.
void RPShopTableViewCell::addAction()
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("ShoppingCar_countUp"));
    const qint64 count = integerOf(entity->buyNum);
    const qint64 limit = integerOf(entity->buyMax);
    // A line whose limit is missing or not above 0 keeps its count: there is nothing to add up to.
    if (limit < 1) {
        setCount(std::max<qint64>(count, 1));
        return;
    }
    setCount(count < limit ? count + 1 : limit);
}

// "3" becomes 2, while "1" or "0" becomes 1, so the count never goes below 1.
void RPShopTableViewCell::reduceAction()
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("ShoppingCar_countDown"));
    const qint64 count = integerOf(entity->buyNum);
    setCount(count < 2 ? 1 : count - 1);
}

// The screen and the line are copied at tap time. A confirm therefore deletes this line even if
// the row has been rebound meanwhile, and cancel does nothing.
void RPShopTableViewCell::deletAction()
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("ShoppingCar_Delete"));
    const std::weak_ptr<RPShopViewController> screen = superVC;
    const std::shared_ptr<RPProductDetailEntity> line = entity;
    showConfirmWithCancel(QStringLiteral("提示"), QStringLiteral("是否确认删除"), QStringLiteral("取消"),
                          QStringLiteral("确认"), [screen, line] {
                              // If the screen is gone by the time of the confirm, nothing happens.
                              if (const auto shown = screen.lock()) shown->deleteLine(line);
                          });
}
