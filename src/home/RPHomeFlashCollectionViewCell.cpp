/*
 * Builds the flash-sale block once and refills it for each feed item. The constructor stacks a
 * half-height picture with a dark veil and a pointer, a rounded box on it holding the sale's title
 * and countdown, and the slogan. Below the picture it adds a tile strip whose tile taps and
 * see-all tap come back to doneAction and tapActionForAll. initWithArray loads the picture, starts
 * the countdown, sets the texts, keeps the products and has the strip show one tile per product.
 */
#include "home/RPHomeFlashCollectionViewCell.h"

#include <QUrl>

#include "platform/services/AnalyticsReporter.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/scenes/HomeFreshScene.h"

#include "home/HomeCellParts.h"

using platform::Font;
using platform::makeView;

namespace {

const QColor kBrandYellow(smallviews::yellow());

}  // namespace

RPHomeFlashCollectionViewCell::RPHomeFlashCollectionViewCell(const QRectF &frame)
    : RPHomeBaseCollectionViewCell(frame)
{
    const double screenWidth = platform::screen::width();
    setCellSize(homecellparts::blockHeight());
    setBackgroundColor(Qt::white);
    const double w = bounds().width();

    // Half as high as wide: on a 375-point cell the picture is 187.5 points high.
    m_productIV = homecellparts::makeTappablePicture(QRectF(0, 0, w, w * 0.5), [this](int) { tapAction(); });
    contentView()->addSubview(m_productIV);
    const QRectF pictureBounds = m_productIV->bounds();
    m_productIV->addSubview(smallviews::filled(pictureBounds, homecellparts::black(0.3)));
    homecellparts::addPointer(*m_productIV);

    m_backView = smallviews::filled(QRectF(0, 0, 150, 70), homecellparts::black(0.6));
    m_backView->setCornerRadius(6);
    // Centred across, its middle 10 points below a third of the picture: y = 187.5 / 3 + 10 = 72.5
    // on that cell.
    m_backView->setCenter(QPointF(pictureBounds.width() * 0.5, pictureBounds.height() / 3 + 10));
    m_productIV->addSubview(m_backView);

    m_title = makeView<platform::Label>(QRectF(10, 13, m_backView->bounds().width() - 20, 18));
    m_title->setText(QStringLiteral("——闪购专场——"));
    m_title->setTextColor(Qt::white);
    m_title->setFont(Font::system(18));
    m_title->setTextAlignment(platform::HorizontalAlignment::Center);
    m_backView->addSubview(m_title);

    m_timeLbl = makeView<RPHomeLightLabel>(
        QRectF(0, m_title->frame().bottom() + 8, m_backView->bounds().width(), 18));
    m_timeLbl->setFont(Font::system(18));
    m_timeLbl->setTextAlignment(platform::HorizontalAlignment::Center);
    m_timeLbl->setTextColor(kBrandYellow);
    m_backView->addSubview(m_timeLbl);

    // Starts 20 points under the box (107.5 + 20 = 127.5 on that cell), as wide as the screen
    // rather than the cell.
    m_productTitle = makeView<platform::Label>(QRectF(0, m_backView->frame().bottom() + 20, screenWidth, 20));
    m_productTitle->setFont(Font::named(QStringLiteral("Helvetica-Bold"), 20));
    m_productTitle->setTextColor(Qt::white);
    m_productTitle->setTextAlignment(platform::HorizontalAlignment::Center);
    m_productIV->addSubview(m_productTitle);

    // The tile callback looks its tile up by the tag it reports and hands it to doneAction.
    m_scrollView = makeView<HomeTileStrip>(
        QRectF(0, m_productIV->frame().bottom(), w, bounds().height()),
        [this](int tag) { doneAction(*buttonContent().at(static_cast<std::size_t>(tag))); },
        [this] { tapActionForAll(); });
    contentView()->addSubview(m_scrollView);
}

void RPHomeFlashCollectionViewCell::initWithArray(
    const std::vector<std::shared_ptr<RPHomeLightProductEntity>> &array, const QString &backImg, double time,
    const QString &title, const QString &recommd)
{
    m_productIV->setImageWithURL(QUrl(backImg));
    m_timeLbl->initWithTime(time);
    m_title->setText(title);
    m_productTitle->setText(recommd);
    m_entitys = array;
    // One tile per product, each filled from the product at the same position.
    m_scrollView->showTiles(
        array.size(), [&array](RPHomeProductBtn &tile, std::size_t i) { tile.initWithEntity(*array[i]); });
}

void RPHomeFlashCollectionViewCell::doneAction(const RPHomeProductBtn &tile)
{
    const int index = tile.tag();
    // A tile whose tag has no kept product does nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= m_entitys.size()) return;
    openProduct(m_entitys[static_cast<std::size_t>(index)]->productId);
    // Tile events are 1-based: the first tile logs New_Home_theme_1_1, while the see-all tap logs
    // New_Home_theme_1_11.
    platform::AnalyticsReporter::shared().event(QStringLiteral("New_Home_theme_1_%1").arg(index + 1));
}

void RPHomeFlashCollectionViewCell::tapAction() { openFlashPage(QStringLiteral("New_Home_theme_List_1")); }

void RPHomeFlashCollectionViewCell::tapActionForAll()
{
    openFlashPage(QStringLiteral("New_Home_theme_1_11"));
}

// The picture and see-all taps open the same flash-sale page and differ only in the event they
// log; the page opens before the event is logged.
void RPHomeFlashCollectionViewCell::openFlashPage(const QString &event) const
{
    open(HomeFreshScene{});
    platform::AnalyticsReporter::shared().event(event);
}
