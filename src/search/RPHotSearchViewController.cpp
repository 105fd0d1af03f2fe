/*
 * Shows the store's hot search words as one tag cloud in a single-row table. viewDidLoad builds a
 * transparent HUD cover and the table. getSearchTagNetWorkWithState fetches the words, and
 * tagsArrived hides the cover, keeps the text words and reloads. configureCell fills a cell's
 * cloud; it serves both the shown row and a sizing cell that measures the row's height. Taps and
 * scrolls on the table ask the delegate to run closeVCKey.
 */
#include "search/RPHotSearchViewController.h"

#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/RPShopTagTableViewCell.h"

#include "search/SearchCalls.h"

using platform::Value;

namespace {

const QString kCell = QStringLiteral("shopTagCell");

QColor text() { return smallviews::ink(); }

// Every word gets the same look: 14-point text and a 1-point border, both in the ink colour, with
// 5-point corners and 5 by 10 points of padding.
SKTag hotWord(const QString &word)
{
    SKTag tag = SKTag::tagWithText(word);
    tag.textColor = text();
    tag.fontSize = 14;
    tag.padding = platform::EdgeInsets{5, 10, 5, 10};
    tag.cornerRadius = 5;
    tag.borderWidth = 1;
    tag.borderColor = text();
    return tag;
}

}  // namespace

void RPHotSearchViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    customNav->setHidden(true);
    m_tagArr.clear();
    const double width = platform::screen::width();
    // The cover spans the screen below the navigation height and stays until the words' answer
    // hides it.
    m_hudView =
        RPHUDView::initWithFrame(QRectF(0, kNavHeight, width, platform::screen::height() - kNavHeight));
    m_hudView->setBackgroundColor(Qt::transparent);
    view()->addSubview(m_hudView);

    m_searchTableView = platform::makeView<platform::TableView>();
    const auto self = sharedAs<RPHotSearchViewController>();
    m_searchTableView->setDataSource(self);
    m_searchTableView->setDelegate(self);
    m_searchTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_searchTableView->setTableFooterView(platform::View::make());
    m_searchTableView->setBackgroundColor(Qt::white);
    auto header = platform::View::make(QRectF(0, 10, width, 30));
    auto heading = platform::makeView<platform::Label>(QRectF(12, 5, width, 30));
    heading->setText(QStringLiteral("热门搜索"));
    heading->setFont(platform::Font::system(14));
    heading->setTextColor(text());
    header->addSubview(heading);
    m_searchTableView->setTableHeaderView(header);
    m_searchTableView->registerClass<RPShopTagTableViewCell>(kCell);
    auto tap = platform::TapGestureRecognizer::make();
    // The tap captures a weak pointer and calls closeKey only while the panel still lives.
    tap->addAction([weak = weak_from_this(), this](platform::GestureRecognizer &) {
        if (const auto panel = weak.lock()) closeKey();
    });
    m_searchTableView->addGestureRecognizer(tap);
    view()->addSubview(m_searchTableView);
}

void RPHotSearchViewController::getSearchTagNetWorkWithState(int state)
{
    // The callback holds a strong reference to the panel, which keeps it alive until the answer
    // arrives.
    SearchCalls::hotWords([panel = sharedAs<RPHotSearchViewController>(),
                           state](const ResponseEnvelope &envelope) { panel->tagsArrived(state, envelope); });
}

void RPHotSearchViewController::tagsArrived(int state, const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        // On a failure with a nonzero state the function returns and leaves the cover shown. With
        // state 0 it shows the server's message on the search page, if that page still exists, and
        // hides the cover.
        if (state != 0) return;
        if (const auto page = m_searchShopVC.lock()) page->addMBHUDWithText(envelope.result().text());
        m_hudView->setHidden(true);
        return;
    }
    m_hudView->setHidden(true);
    // The words are replaced whole by each successful answer.
    m_tagArr.clear();
    for (const Value &item : envelope.result().array()) {
        // A word that is not a text shows nothing worth tapping.
        if (item[QStringLiteral("tag")].isString()) m_tagArr << item[QStringLiteral("tag")].text();
    }
    // The table gets its frame only here: the full screen from the top, including the area the
    // cover used.
    m_searchTableView->setFrame(QRectF(0, 0, platform::screen::width(), platform::screen::height()));
    m_searchTableView->reloadData();
}

void RPHotSearchViewController::closeKey()
{
    if (const auto delegate = m_delegate.lock()) delegate->closeVCKey(true);
}

// Every section has one row, since the whole cloud lives in a single cell.
int RPHotSearchViewController::numberOfRows(platform::TableView &, int) { return 1; }

std::shared_ptr<platform::TableViewCell> RPHotSearchViewController::cellForRow(
    platform::TableView &tableView, const platform::IndexPath &indexPath)
{
    // The cast relies on kCell having been registered with RPShopTagTableViewCell in viewDidLoad.
    auto cell =
        std::static_pointer_cast<RPShopTagTableViewCell>(tableView.dequeueReusableCell(kCell, indexPath));
    configureCell(*cell);
    return cell;
}

void RPHotSearchViewController::configureCell(RPShopTagTableViewCell &cell) const
{
    SKTagView &cloud = *cell.tagView();
    cloud.setPreferredMaxLayoutWidth(platform::screen::width());
    cloud.padding = platform::EdgeInsets{12, 12, 12, 12};
    cloud.insets = 10;
    cloud.lineSpace = 10;
    // pushBool and the search page are copied to the cloud each time a cell is configured, so a
    // change shows up at the next reload.
    cloud.pushSwitch = pushBool;
    cloud.baseVC = m_searchShopVC;
    cloud.setBackgroundColor(Qt::white);
    cell.contentView()->setBackgroundColor(Qt::white);
    // Clearing first keeps a reused cell from holding on to an earlier set of words.
    cloud.removeAllTags();
    for (const QString &word : m_tagArr) cloud.addTag(hotWord(word));
}

// As high as the filled cloud needs.
double RPHotSearchViewController::heightForRow(platform::TableView &tableView, const platform::IndexPath &)
{
    // The sizing cell is made once, at the table's width at that moment and 44 points high, and is
    // filled again for every height query. One point is added to its fitting height.
    if (!m_sizingCell)
        m_sizingCell = std::make_shared<RPShopTagTableViewCell>(QRectF(0, 0, tableView.bounds().width(), 44));
    configureCell(*m_sizingCell);
    return m_sizingCell->fittingHeight() + 1;
}

// Any scroll closes just as a tap on the list does.
void RPHotSearchViewController::scrollViewDidScroll(platform::ScrollView &) { closeKey(); }
