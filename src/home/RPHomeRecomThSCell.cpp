/*
 * Builds a theme block: a tappable picture with a dark veil carrying the theme name and slogan,
 * and a HomeTileStrip of product tiles below it. initWithEntity stores the theme and its products
 * and refills the strip. A picture tap and the see-all tile both go through openThemePage with
 * their own event name; a product tile goes through doneAction, which opens that product.
 */
#include "home/RPHomeRecomThSCell.h"

#include <QUrl>

#include "platform/services/AnalyticsReporter.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/scenes/SujectScene.h"

#include "home/HomeCellParts.h"

using platform::Font;
using platform::makeView;

RPHomeRecomThSCell::RPHomeRecomThSCell(const QRectF &frame) : RPHomeBaseCollectionViewCell(frame)
{
    const double screenWidth = platform::screen::width();
    setCellSize(homecellparts::blockHeight());
    setBackgroundColor(Qt::white);
    const double w = bounds().width();

    // Half as high as wide; a tap opens the theme page.
    m_productIV = homecellparts::makeTappablePicture(QRectF(0, 0, w, w * 0.5), [this](int) { tapAction(); });
    contentView()->addSubview(m_productIV);

    // A 30% black veil over the whole picture.
    m_backView = smallviews::filled(m_productIV->bounds(), homecellparts::black(0.3));
    m_productIV->addSubview(m_backView);

    contentView()->addSubview(homecellparts::makeHairline(bounds().height() - 0.5));

    const QRectF veil = m_backView->bounds();
    // The name sits a third of the way down the veil plus 8 points.
    m_title = makeView<platform::Label>(QRectF(0, veil.height() / 3 + 8, veil.width(), 20));
    m_title->setFont(Font::system(20));
    m_title->setTextColor(Qt::white);
    m_title->setTextAlignment(platform::HorizontalAlignment::Center);
    m_backView->addSubview(m_title);

    // Added to the picture rather than the veil, and as wide as the screen.
    m_recomLbl = makeView<platform::Label>(QRectF(0, m_title->frame().bottom() + 15, screenWidth, 20));
    m_recomLbl->setFont(Font::named(QStringLiteral("Helvetica-Bold"), 20));
    m_recomLbl->setTextAlignment(platform::HorizontalAlignment::Center);
    m_recomLbl->setTextColor(Qt::white);
    m_productIV->addSubview(m_recomLbl);

    homecellparts::addPointer(*m_productIV);

    // The strip starts below the picture; a tile's tag indexes buttonContent, and at() throws on a
    // tag out of range.
    m_scrollView = makeView<HomeTileStrip>(
        QRectF(0, m_productIV->frame().bottom(), w, bounds().height()),
        [this](int tag) { doneAction(*buttonContent().at(static_cast<std::size_t>(tag))); },
        [this] { tapActionForAll(); });
    contentView()->addSubview(m_scrollView);
}

void RPHomeRecomThSCell::initWithEntity(const std::shared_ptr<RPRecomThEntity> &entity)
{
    m_entity = entity;
    // A null theme leaves no products, so the strip shows no tiles.
    m_entitys = entity ? entity->products : std::vector<std::shared_ptr<RPTagDetailProductEntity>>();
    if (entity) {
        m_productIV->setImageWithURL(QUrl(entity->imageUrl));
        // The name is shown in its text form, so a theme the server sent without one reads "(null)".
        m_title->setText(entity->title.isNull() ? QStringLiteral("(null)") : entity->title);
        m_recomLbl->setText(entity->recommend);
    }
    // The strip shows as many tiles as there are products, each filled from its product.
    m_scrollView->showTiles(m_entitys.size(), [this](RPHomeProductBtn &tile, std::size_t i) {
        tile.initWithNormalEntity(*m_entitys[i]);
    });
}

void RPHomeRecomThSCell::doneAction(const RPHomeProductBtn &tile)
{
    const int index = tile.tag();
    // A tag beyond this theme's products opens nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= m_entitys.size()) return;
    platform::AnalyticsReporter::shared().event(
        QStringLiteral("New_Home_theme_%1_%2").arg(themeNumber()).arg(index + 1));
    openProduct(m_entitys[static_cast<std::size_t>(index)]->productId);
}

void RPHomeRecomThSCell::tapAction()
{
    openThemePage(QStringLiteral("New_Home_theme_List_%1").arg(themeNumber()));
}

void RPHomeRecomThSCell::tapActionForAll()
{
    // The see-all tile reports the suffix 11.
    openThemePage(QStringLiteral("New_Home_theme_%1_11").arg(themeNumber()));
}

void RPHomeRecomThSCell::openThemePage(const QString &event) const
{
    // Without a theme nothing is reported or opened.
    if (!m_entity) return;
    const QString themeId = m_entity->themeId;
    platform::AnalyticsReporter::shared().event(event);
    // Opened with isHeadView true and without the add-on prices the price-zone block passes.
    open(SujectScene{themeId, /*isHeadView=*/true});
}
