/*
 * Runs the theme page. `viewDidLoad` installs the product grid with the theme header and starts
 * paging. Each page request goes to `themeProducts` with the scene's inputs. The reply passes
 * through `productsArrived`, which returns it when it is good, and the first good reply also
 * builds the header model. `headerForSection` and `referenceSizeForHeader` both read that model,
 * so the header shows nothing and is sized without a description until it exists.
 */
#include "home/RPSujectViewController.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/BarCartButton.h"
#include "ui/shared/RPSHopDateButton.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RecordFields.h"

#include "home/HomeCalls.h"
#include "home/ProductGrid.h"
#include "home/RPSubjectHeadCollectionReusableView.h"

using platform::Value;
using recordfields::asSent;

namespace {

// The checkout screens and carts set the delegate's hold time to 0 and no one sets anything else;
// the button does not use it anyway.
constexpr qint64 kShopTime = 0;

}  // namespace

void RPSujectViewController::registerScene()
{
    SceneOpener::registerScreen<SujectScene, RPSujectViewController>();
}

void RPSujectViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    startPaging(productgrid::install<RPSubjectHeadCollectionReusableView, RPSujectViewController>(*this, 10));
    view()->setBackgroundColor(smallviews::backdrop());
    // The cart button on the bar is kept so that each appearance can refresh its count.
    m_btn = barcart::addCartButton(*this, kShopTime);
}

void RPSujectViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // The count is refreshed on every appearance, for example after coming back from the cart.
    m_btn->addShopCounts();
}

void RPSujectViewController::requestPage(const RecordPager::Request &request)
{
    const HomeCalls::Theme theme{m_inputs.themeId, m_inputs.isHeadView, m_inputs.plusPrice,
                                 m_inputs.plusAddPrice};
    HomeCalls::themeProducts(
        theme, request.page,
        [page = sharedAs<RPSujectViewController>(), request](const ResponseEnvelope &envelope) {
            page->themeArrived(request, envelope);
        });
}

void RPSujectViewController::themeArrived(const RecordPager::Request &request,
                                          const ResponseEnvelope &envelope)
{
    const std::optional<Value> reply = productsArrived(request, envelope, QStringLiteral("productList"));
    // Later pages do not rebuild the header, because the model is made only while none exists.
    if (reply && !m_model) fillModel(*reply);
}

// Made once, from the first good answer; with several header items the last one wins.
void RPSujectViewController::fillModel(const Value &reply)
{
    RPSubjectHeadModel model;
    const Value::Array &items = reply[QStringLiteral("result")].array();
    for (const Value &item : items) {
        model.title = asSent(item[QStringLiteral("title")]);
        model.detail = asSent(item[QStringLiteral("description")]);
        model.recommend = asSent(item[QStringLiteral("recommend")]);
        model.imageUrlBig = asSent(item[QStringLiteral("imageUrlBig")]);
    }
    // The shopper count is read from the top of the reply, not from the items.
    model.salesCounts = asSent(reply[QStringLiteral("salesCounts")]);
    m_model = model;
    // With no items, the title is the text of an empty `Value` rather than a model's title.
    setUpCenterTitle(items.empty() ? Value().text() : model.title);
}

void RPSujectViewController::rightBarItemPress(platform::Button *) { barcart::openCart(*this, 0); }

std::shared_ptr<platform::ReusableView> RPSujectViewController::headerForSection(
    platform::CollectionView &collectionView, int section)
{
    auto header = std::static_pointer_cast<RPSubjectHeadCollectionReusableView>(
        collectionView.dequeueReusableHeader(productgrid::kHeader, section));
    // Before the first good reply, the header gets null and stays white and blank.
    header->initWithEntity(m_model ? &*m_model : nullptr);
    return header;
}

QSizeF RPSujectViewController::referenceSizeForHeader(platform::CollectionView &, int)
{
    // A price zone gets a zero size, so no header shows.
    if (!m_inputs.isHeadView) return QSizeF();
    const double width = platform::screen::width();
    const double detail = m_model ? RPSubjectHeadCollectionReusableView::detailHeight(m_model->detail) : 0;
    // The detail starts at half the width plus 15, so this leaves 15 below it. For example, a
    // width of 375 and a detail 40 high give 40 + 30 + 187.5 = 257.5.
    return QSizeF(width, detail + 30 + width * 0.5);
}
