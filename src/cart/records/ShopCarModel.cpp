/*
 * Reads the whole server cart from a successful answer and splits its lines into ordinary, add-on
 * and invalid ones. The split uses WholeCart::onSale, and fill records each line's answered
 * selection for restoreSelection. mark and markAll keep the deletion marks, and a later answer
 * clears them. orderLines and purchaseLines turn cart lines into PurchaseLine values for the
 * cart's changes and its checkout.
 */
#include "cart/records/ShopCarModel.h"

#include <algorithm>

#include "net/ResponseEnvelope.h"

using platform::Value;

ShopCarModel::Answer ShopCarModel::takeAnswer(const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) return Answer::Refused;
    // Edit marks are cleared before the cart is read, so an answer WholeCart::read rejects still
    // drops them while the lists stay as they were.
    allSelect = false;
    delArray.clear();
    const std::optional<WholeCart> cart = WholeCart::read(envelope.dictionary());
    if (!cart) return Answer::Empty;

    fill(*cart);
    return Answer::Filled;
}

void ShopCarModel::fill(const WholeCart &cart)
{
    // The lists share the answer's line objects, so a change through one list shows in the others.
    shopCarArr = cart.lines;
    shopCarEntity = cart.totals;
    generalArr.clear();
    plusArr.clear();
    loseArr.clear();
    m_answeredSelection.clear();
    std::size_t selected = 0;
    for (const Line &line : shopCarArr) {
        m_answeredSelection[line.get()] = line->isEnabled;
        // The sale test alone picks invalid lines, and those never count toward allPay.
        if (!WholeCart::onSale(*line)) {
            loseArr.push_back(line);
            continue;
        }
        (line->plusType >= 1 ? plusArr : generalArr).push_back(line);
        if (line->isEnabled == QLatin1String("1")) ++selected;
    }
    // allPay is 1 when every on-sale line is "1", and also when there are none, since 0 == 0.
    allPay = selected == generalArr.size() + plusArr.size() ? 1 : 0;
}

void ShopCarModel::mark(const Line &line, bool marked)
{
    line->selected = marked;
    delArray.erase(std::remove(delArray.begin(), delArray.end(), line), delArray.end());
    if (marked) delArray.push_back(line);
}

void ShopCarModel::markAll(bool marked)
{
    for (const Line &line : marked ? shopCarArr : delArray) line->selected = marked;
    delArray = marked ? shopCarArr : Lines();
    allSelect = marked;
}

void ShopCarModel::restoreSelection(const Lines &lines)
{
    for (const Line &line : lines) {
        const auto answered = m_answeredSelection.find(line.get());
        if (answered != m_answeredSelection.end()) line->isEnabled = answered->second;
    }
}

PurchaseLine ShopCarModel::purchaseLine(const RPProductDetailEntity &line)
{
    // ofProduct gives the product's fields, and the cart's own variant, description, count and
    // selection then replace those fields.
    PurchaseLine purchase = PurchaseLine::ofProduct(line);
    purchase.skuProps = line.newskuProps;
    purchase.skuDesc = line.skuDesc;
    purchase.count = line.count;
    purchase.isEnabled = line.isEnabled;
    return purchase;
}

std::vector<PurchaseLine> ShopCarModel::purchaseLines(const Lines &lines)
{
    std::vector<PurchaseLine> purchases;
    for (const Line &line : lines) purchases.push_back(purchaseLine(*line));
    return purchases;
}

std::vector<PurchaseLine> ShopCarModel::orderLines() const
{
    std::vector<PurchaseLine> lines;
    for (const Line &line : shopCarArr) {
        // A sold-out or withdrawn line keeps its selection in the cart, but cannot be bought.
        if (WholeCart::onSale(*line) && Value(line->isEnabled).intValue() == 1)
            lines.push_back(purchaseLine(*line));
    }
    return lines;
}
