/*
 * Runs the first-run tag picker. viewDidLoad shows a progress indicator, asks HomeCalls for the
 * tags, and builds the grid and both bars. When the reply arrives, tagsArrived hides the
 * indicator, turns the reply into m_tagsArray, reloads the grid and recolours the done button;
 * each tile also reports its choice changes through refreshDoneButton. doneAction writes the
 * chosen tag ids to user defaults and, if there are any, makes the storyboard's tab frame the
 * window's root.
 */
#include "home/RPFirstTagSelectVC.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/RPBaseViewController.h"
#include "ui/base/SmallViews.h"

#include "home/HomeCalls.h"
#include "home/RPTagCollectionViewCell.h"
#include "home/TagGrid.h"

namespace {

constexpr double kTopBarHeight = 70;
constexpr double kBottomRoom = 75;

}  // namespace

void RPFirstTagSelectVC::registerScene()
{
    platform::Storyboard::registerClass<RPFirstTagSelectVC>(QStringLiteral("Main"),
                                                            QStringLiteral("RPFirstTagSelectVC"));
}

void RPFirstTagSelectVC::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    // Kept in m_hud so tagsArrived can hide it once the reply comes.
    m_hud = platform::ProgressHUD::show(view().get(), true);
    requestTags();
    initColletionView();
    initTopAndBottomControl();
}

void RPFirstTagSelectVC::requestTags()
{
    // The callback holds the picker strongly, so the screen stays alive until the reply is
    // handled.
    HomeCalls::tags([picker = sharedAs<RPFirstTagSelectVC>()](const ResponseEnvelope &envelope) {
        picker->tagsArrived(envelope);
    });
}

void RPFirstTagSelectVC::tagsArrived(const ResponseEnvelope &envelope)
{
    if (m_hud) m_hud->hide(true);
    // On failure only the refusal text is shown; the tag list and grid keep what they had.
    if (!envelope.isSuccess()) {
        RPBaseViewController::showRefusal(envelope.result().text());
        return;
    }
    m_tagsArray = taggrid::tagsWithReply(envelope);
    m_collectionView->reloadData();
    // The new list may hold tags already marked chosen, so the button is recoloured from it.
    refreshDoneButton();
}

void RPFirstTagSelectVC::initColletionView()
{
    const double width = platform::screen::width();
    m_collectionView =
        taggrid::make(QRectF(0, kTopBarHeight, width, platform::screen::height() - kTopBarHeight));
    // The 75-point bottom inset lets the last tags scroll clear of the done button, which covers
    // from 75 to 25 points above the screen's bottom.
    m_collectionView->collectionViewLayout()->setSectionInset(platform::EdgeInsets{0, 0, kBottomRoom, 0});
    m_collectionView->setBorderColor(smallviews::frameGrey());
    m_collectionView->setBorderWidth(1);
    m_collectionView->setClipsToBounds(true);
    const auto self = sharedAs<RPFirstTagSelectVC>();
    m_collectionView->setDataSource(self);
    m_collectionView->setDelegate(self);
    view()->addSubview(m_collectionView);
}

void RPFirstTagSelectVC::initTopAndBottomControl()
{
    const double width = platform::screen::width();
    auto topBar = platform::View::make(QRectF(0, 0, width, kTopBarHeight));
    topBar->setBackgroundColor(taggrid::background());
    m_titleLbl = platform::makeView<platform::Label>(QRectF(0, 0, width, 20));
    // 8 points below the bar's middle: with the 70-point bar the label is centred at y = 43.
    m_titleLbl->setCenter(QPointF(width / 2, kTopBarHeight / 2 + 8));
    m_titleLbl->setText(QStringLiteral("选你所爱"));
    m_titleLbl->setTextAlignment(platform::HorizontalAlignment::Center);
    topBar->addSubview(m_titleLbl);
    view()->addSubview(topBar);

    m_doneBtn = platform::makeView<platform::Button>(QRectF(0, 0, width - 150, 50));
    m_doneBtn->setCenter(QPointF(width * 0.5, platform::screen::height() - 50));
    m_doneBtn->setTitle(QStringLiteral("完成"));
    m_doneBtn->setBorderWidth(1);
    m_doneBtn->setCornerRadius(12);
    m_doneBtn->setClipsToBounds(true);
    m_doneBtn->addAction(weak_from_this(), [this](platform::Button &) { doneAction(); });
    view()->addSubview(m_doneBtn);
    // Gives the button its first colours from whatever the list holds at this point.
    refreshDoneButton();
}

void RPFirstTagSelectVC::refreshDoneButton()
{
    const bool anyChosen = std::any_of(m_tagsArray.cbegin(), m_tagsArray.cend(),
                                       [](const auto &tag) { return tag->isChosen(); });
    // The idle look: the bar's background at half opacity, a grey border and an ink title.
    QColor grey = taggrid::background();
    grey.setAlphaF(0.5f);
    m_doneBtn->setBackgroundColor(anyChosen ? smallviews::red() : grey);
    m_doneBtn->setTitleColor(anyChosen ? QColor(Qt::white) : smallviews::ink());
    m_doneBtn->setBorderColor(anyChosen ? smallviews::red() : smallviews::grey());
}

void RPFirstTagSelectVC::doneAction()
{
    const platform::Value chosen = taggrid::chosenTagIds(m_tagsArray);
    // Stored before the empty check, so an empty choice is saved as well.
    platform::UserDefaults::standard().set(QStringLiteral("SELECTE_TAGS"), chosen);
    if (chosen.size() == 0) {
        showConfirmAlert(QStringLiteral("提示"), QStringLiteral("选择你所爱哦"));
        return;
    }
    platform::Window *shown = window();
    const auto tabFrame =
        platform::Storyboard::instantiate(storyboardName(), QStringLiteral("RPBaseTabBarC"));
    // With no window or no tab frame from the storyboard, the picker simply stays.
    if (shown && tabFrame) shown->setRootViewController(tabFrame);
}

int RPFirstTagSelectVC::numberOfItems(platform::CollectionView &, int) { return int(m_tagsArray.size()); }

std::shared_ptr<platform::CollectionViewCell> RPFirstTagSelectVC::cellForItem(
    platform::CollectionView &collectionView, const platform::IndexPath &indexPath)
{
    auto tile = taggrid::tile(collectionView, indexPath, m_tagsArray[size_t(indexPath.row)]);
    // The tile keeps this callback, so the screen is held weakly and a tile outliving it does
    // nothing.
    tile->setChoiceChanged([weak = weak_from_this(), this] {
        if (const auto picker = weak.lock()) refreshDoneButton();
    });
    return tile;
}

void RPFirstTagSelectVC::didSelectItem(platform::CollectionView &collectionView,
                                       const platform::IndexPath &indexPath)
{
    // This method does not recolour the button itself; that happens through the tile's choice
    // callback set in cellForItem.
    taggrid::tapTile(collectionView, indexPath);
}
