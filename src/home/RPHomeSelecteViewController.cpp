/*
 * Lists every interest tag in a grid, either to browse or to choose. viewDidLoad requests the
 * tags, builds the grid and sets the titles, adding "保存" only when choosing. tagsArrived marks
 * each tag whose id is in the stored choice and reloads the grid that initCollectView made. Saving
 * stores the chosen ids under the same key and closes the screen; a tap either toggles a tile or
 * opens the tag's product list.
 */
#include "home/RPHomeSelecteViewController.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/TagDetailScene.h"

#include "home/HomeCalls.h"
#include "home/RPTagCollectionViewCell.h"
#include "home/TagGrid.h"

namespace {

// Defaults key holding the array of chosen tag ids, read in tagsArrived and written on save.
const QString kChosenTags = QStringLiteral("SELECTE_TAGS");

}  // namespace

void RPHomeSelecteViewController::registerScene()
{
    SceneOpener::registerScreen<HomeSelecteScene, RPHomeSelecteViewController>();
}

void RPHomeSelecteViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    requestTags();
    initCollectView();
    setUpCenterTitle(QStringLiteral("全部标签"));
    if (m_inputs.isSelect) setUpRightTitle(QStringLiteral("保存"));
}

void RPHomeSelecteViewController::requestTags()
{
    // The captured shared pointer keeps the screen alive until the reply comes.
    HomeCalls::tags([screen = sharedAs<RPHomeSelecteViewController>()](const ResponseEnvelope &envelope) {
        screen->tagsArrived(envelope);
    });
}

void RPHomeSelecteViewController::tagsArrived(const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        // A failed request shows the refusal and leaves the screen.
        showRefusalAndLeave(envelope.result().text());
        return;
    }
    m_tagsArray = taggrid::tagsWithReply(envelope);
    const platform::Value::Array &stored = platform::UserDefaults::standard().value(kChosenTags).array();
    for (const auto &tag : m_tagsArray) {
        // A tag counts as chosen when any stored value's text equals its id.
        const bool chosen = std::any_of(stored.cbegin(), stored.cend(), [&tag](const platform::Value &id) {
            return id.text() == tag->tagId;
        });
        // Only sets the mark; tags not in the stored choice keep theirs as built.
        if (chosen) tag->setChosen(true);
    }
    m_collectionView->reloadData();
}

void RPHomeSelecteViewController::initCollectView()
{
    m_collectionView = taggrid::make(
        QRectF(0, kNavHeight, platform::screen::width(), platform::screen::height() - kNavHeight));
    m_collectionView->setShowsVerticalScrollIndicator(false);
    const auto self = sharedAs<RPHomeSelecteViewController>();
    m_collectionView->setDataSource(self);
    m_collectionView->setDelegate(self);
    view()->addSubview(m_collectionView);
}

void RPHomeSelecteViewController::rightBarItemPress(platform::Button *)
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("Save_Tag"));
    // The HUD may not be created, so its label is set only when it exists.
    if (const auto hud = platform::ProgressHUD::show(view().get(), true))
        hud->setLabelText(QStringLiteral("保存中"));
    const platform::Value chosen = taggrid::chosenTagIds(m_tagsArray);
    // An empty choice is not stored, so the previous choice stays.
    if (chosen.size() > 0) platform::UserDefaults::standard().set(kChosenTags, chosen);
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewController(true);
}

int RPHomeSelecteViewController::numberOfItems(platform::CollectionView &, int)
{
    return int(m_tagsArray.size());
}

std::shared_ptr<platform::CollectionViewCell> RPHomeSelecteViewController::cellForItem(
    platform::CollectionView &collectionView, const platform::IndexPath &indexPath)
{
    auto tile = taggrid::tile(collectionView, indexPath, m_tagsArray[size_t(indexPath.row)]);
    // Tiles can be chosen only in choosing mode.
    tile->setChoosable(m_inputs.isSelect);
    return tile;
}

void RPHomeSelecteViewController::didSelectItem(platform::CollectionView &collectionView,
                                                const platform::IndexPath &indexPath)
{
    if (m_inputs.isSelect) {
        // Choosing mode: the tap is handed to the tile and no screen opens.
        taggrid::tapTile(collectionView, indexPath);
        return;
    }
    SceneOpener::push(*this, TagDetailScene{m_tagsArray[size_t(indexPath.row)]->tagId});
}
