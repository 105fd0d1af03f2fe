/*
 * Renders a two-column grid of product cards with real fonts and writes it to a PNG that people
 * can look at. catalogueProducts reads the first products from the shipped catalogue, draws a 300
 * × 300 picture for each and serves it from a loopback store, and points each record's imageUrl at
 * it. ProductGrid feeds these records to a collection view and sets each card's size and the
 * grid's spacing. The test lays the grid out on a manual clock and waits until every visible card
 * has its picture. It then advances the clock past the fade-in, saves the screenshot and stops
 * loading before the store goes out of scope.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <memory>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"
#include "platform/media/ImageLoader.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "platform/text/TextMeasurer.h"

#include "ui/shared/RPTagDetailCollectionViewCell.h"
#include "ui/shared/records/RPTagDetailProductEntity.h"

#include "LocalStore.h"
#include "media/PictureShop.h"
#include "support/Printers.h"
#include "support/Pump.h"
#include "support/TestFolders.h"
#include "support/TestStore.h"

using platform::Value;

namespace {

// A two-column grid of product cards as the product lists show it, with the real fonts and pictures
// served over loopback, saved for people to look at.
class ProductGrid : public platform::CollectionViewDataSource, public platform::CollectionViewDelegate {
public:
    explicit ProductGrid(std::vector<std::shared_ptr<RPTagDetailProductEntity>> products)
        : m_products(std::move(products))
    {
    }

    int numberOfItems(platform::CollectionView &, int) override { return int(m_products.size()); }
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &view,
                                                              const platform::IndexPath &indexPath) override
    {
        auto cell = std::static_pointer_cast<RPTagDetailCollectionViewCell>(
            view.dequeueReusableCell(QStringLiteral("cell"), indexPath));
        // Fills the reused cell from the record at its item index; at() throws for an index past
        // the list.
        cell->initWithEntity(m_products.at(indexPath.item()));
        return cell;
    }
    QSizeF sizeForItem(platform::CollectionView &view, const platform::IndexPath &) override
    {
        // Half the width left after 10-point insets on both sides and a 5-point gap, minus 2: (375
        // − 20 − 5) × 0.5 − 2 = 173.
        const double width = (view.bounds().width() - 20 - 5) * 0.5 - 2;
        // The card is as tall as it is wide plus 88 points for title and prices, e.g. 173 × 261.
        return QSizeF(width, width + 82 + 6);
    }
    platform::EdgeInsets insetForSection(platform::CollectionView &, int) override
    {
        return {10, 10, 10, 10};
    }
    double minimumLineSpacing(platform::CollectionView &, int) override { return 5; }
    double minimumInteritemSpacing(platform::CollectionView &, int) override { return 5; }

private:
    std::vector<std::shared_ptr<RPTagDetailProductEntity>> m_products;
};

// The first products of the local store's catalogue, each with a picture drawn for it.
std::vector<std::shared_ptr<RPTagDetailProductEntity>> catalogueProducts(TestStore &store, PictureShop &shop,
                                                                         int count)
{
    QFile file(LocalStore::shippedDataFolder() + QStringLiteral("/catalog.json"));
    // Expects the catalogue to open; if it does not, the value below is empty and no products are
    // made.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const Value catalogue = Value::fromJson(file.readAll()).value_or(Value());
    std::vector<std::shared_ptr<RPTagDetailProductEntity>> products;
    for (const Value &item : catalogue["products"].array()) {
        // Stops after count products, even when the catalogue lists more.
        if (int(products.size()) == count) break;
        const QString picture = QStringLiteral("/images/product-%1.jpg").arg(item["productId"].text());
        // mid(8) drops "/images/", so the picture is named "product-<id>.jpg" and labelled with
        // the first word of the title.
        shop.add(picture.mid(8), QSize(300, 300), item["title"].text().section(QLatin1Char(' '), 0, 0));
        // Each route looks up its picture in shop when requested, so shop has to exist whenever
        // the store serves.
        store.route(picture, [&shop, picture](const RecordedRequest &) {
            QByteArray type;
            const QByteArray bytes = shop.picture(picture.mid(8), &type);
            return TestReply::raw(200, type, bytes);
        });
        Value fields = item;
        // imageUrl is replaced with the store's loopback address, so cards load the drawn picture
        // and not the catalogue's own address.
        fields.insert(QStringLiteral("imageUrl"), store.url(picture));
        auto product = std::make_shared<RPTagDetailProductEntity>();
        product->initWithDictionary(fields);
        products.push_back(std::move(product));
    }
    return products;
}

TEST(ProductCardsScreenshot, AGridOfCardsWithTheirPictures)
{
    // A manual clock keeps the fade from moving until the test advances it.
    platform::Clock::shared().setManual(true);
    // No shared measurer, so text is laid out with the real fonts.
    platform::TextMeasurer::setShared(nullptr);
    platform::screen::setSize(375, 667);
    // An empty data folder and an empty memory cache make every picture come from the store.
    platform::ImageLoader::shared().setDataFolder(QString());
    platform::ImageLoader::shared().clearMemory();
    TestStore store;
    PictureShop shop;

    auto grid = std::make_shared<ProductGrid>(catalogueProducts(store, shop, 8));
    platform::Window window(QSizeF(375, 667));
    auto view = std::make_shared<platform::CollectionView>(window.bounds());
    view->setBackgroundColor(QColor(QStringLiteral("#eeeeee")));
    view->registerClass<RPTagDetailCollectionViewCell>(QStringLiteral("cell"));
    view->setDataSource(grid);
    view->setDelegate(grid);
    window.rootView()->addSubview(view);
    window.layoutIfNeeded();

    const auto cells = view->visibleCells();
    // At least two rows of cards must be visible for the picture to show a grid.
    ASSERT_GE(cells.size(), 4u);
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto &cell : cells) {
            if (static_cast<RPTagDetailCollectionViewCell &>(*cell).picIV()->image().isNull()) return false;
        }
        return true;
    }));
    // Moves past the fade, so every picture is fully opaque in the saved picture.
    platform::Clock::shared().advance(RPTagDetailCollectionViewCell::kFadeDuration);

    const QString path = testfolders::screens() + QStringLiteral("/product-cards.png");
    ASSERT_TRUE(QDir().mkpath(testfolders::screens()));
    ASSERT_TRUE(window.screenshot(path));
    EXPECT_EQ(QImage(path).size(), QSize(375, 667));

    // Cancels pending loads and runs queued work while the store and shop still exist.
    platform::ImageLoader::shared().cancelAll();
    platform::dispatch::drain();
}

}  // namespace
