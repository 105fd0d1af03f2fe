#include "home/RPHomeBaseCollectionViewCell.h"

#include <QDebug>

#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "product/RPProductDetailViewController.h"

void RPHomeBaseCollectionViewCell::setCellSize(double height)
{
    setSize(QSizeF(platform::screen::width(), height));
}

void RPHomeBaseCollectionViewCell::openProduct(const QString &productId) const
{
    pushScene<RPProductDetailViewController>(
        {}, QStringLiteral("RPProductDetailViewController"),
        [&productId](RPProductDetailViewController &detail) { detail.setProductId(productId); });
}

std::shared_ptr<platform::ViewController> RPHomeBaseCollectionViewCell::instantiateScene(
    const QString &storyboard, const QString &identifier) const
{
    const auto feed = superVC();
    if (!feed || !feed->navigationController()) return nullptr;
    return platform::Storyboard::instantiate(storyboard.isEmpty() ? feed->storyboardName() : storyboard,
                                             identifier);
}

void RPHomeBaseCollectionViewCell::push(const std::shared_ptr<platform::ViewController> &screen) const
{
    if (const auto feed = superVC()) {
        if (auto *navigation = feed->navigationController()) navigation->pushViewController(screen, true);
    }
}

void RPHomeBaseCollectionViewCell::reportWrongScene(const QString &identifier)
{
    qWarning() << "Home feed: the scene" << identifier << "does not take the inputs the feed hands it";
}
