/*
 * Turns a cart answer into the model's line lists and shares the cart's counters through the user
 * defaults. takeAnswer resets the counters and edit marks, then lets fill rebuild every list from
 * the answer's items. fill also records each line's answered selection, which restoreSelection
 * later puts back. mark and markAll keep delArray and each line's selected flag in step, and
 * orderLines turns the selected lines into records for the order.
 */
#include "cart/ShopCarModel.h"

#include <algorithm>

#include "platform/foundation/UserDefaults.h"

#include "net/ResponseEnvelope.h"

#include "cart/CartItemParameters.h"

using platform::Value;
using Parameters = CartItemParameters;

namespace {

platform::UserDefaults &defaults() { return platform::UserDefaults::standard(); }

// Builds one cart line from one answer item, giving the entity a skuDesc key even where the item's
// value is null.
ShopCarModel::Line lineFrom(const Value &item)
{
    auto line = std::make_shared<RPProductDetailEntity>();
    // Set first: the fill takes the flash mark and the flash limit from it.
    line->isFlash = item["isFlash"].intValue() != 0;
    // A line without a description shows and sends none.
    Value filled = item;
    if (filled["skuDesc"].isNull()) filled.insert(QStringLiteral("skuDesc"), QString());
    line->initWithDictionary(filled);
    return line;
}

}  // namespace

ShopCarModel::Answer ShopCarModel::takeAnswer(const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) return Answer::Refused;
    // These resets run before the items are looked at, so even an answer without lines zeroes both
    // counters and drops every deletion mark.
    allSelect = false;
    defaults().set(QStringLiteral("productCounts"), QStringLiteral("0"));
    defaults().set(QStringLiteral("shopCarTotal"), QStringLiteral("0"));
    delArray.clear();
    const Value &items = envelope.result();
    // A result that is not an array counts as empty. On Empty, fill is skipped, so the line lists
    // keep the previous answer's lines while the counters already read "0".
    if (items.size() == 0 || !items.isArray()) return Answer::Empty;

    fill(items);
    // Invalid lines are not counted: 3 ordinary, 1 add-on and 2 invalid lines store "4".
    defaults().set(QStringLiteral("shopCarTotal"), QString::number(generalArr.size() + plusArr.size()));
    // The totals come from the whole envelope dictionary, not from its result array.
    shopCarEntity = RPNetWorkShopCarEntity::initModelWithDic(envelope.dictionary());
    defaults().set(QStringLiteral("productCounts"), QString::number(shopCarEntity->productCounts));
    // CarLevel becomes "2" only with no stored token and at least one object item; every other
    // case stores "1".
    const bool loggedOut = defaults().string(QStringLiteral("token")).isEmpty();
    defaults().set(QStringLiteral("CarLevel"),
                   loggedOut && !shopCarArr.empty() ? QStringLiteral("2") : QStringLiteral("1"));
    return Answer::Filled;
}

void ShopCarModel::fill(const Value &items)
{
    // Every list and the selection map are rebuilt from scratch, so no pointer to a previous
    // answer's line stays in the map.
    shopCarArr.clear();
    generalArr.clear();
    plusArr.clear();
    loseArr.clear();
    m_answeredSelection.clear();
    std::size_t selected = 0;
    for (const Value &item : items.array()) {
        // Entries that are not objects are skipped, so shopCarArr can hold fewer lines than the
        // answer has items.
        if (!item.isObject()) continue;
        const Line line = lineFrom(item);
        shopCarArr.push_back(line);
        // Invalid lines are recorded too, so restoreSelection can restore any line of this answer.
        m_answeredSelection[line.get()] = line->isEnabled;
        // A non-zero status makes the line invalid: it goes only to loseArr and never counts
        // toward allPay.
        if (line->status != 0) {
            loseArr.push_back(line);
            continue;
        }
        (line->plusType >= 1 ? plusArr : generalArr).push_back(line);
        if (line->isEnabled == QLatin1String("1")) ++selected;
    }
    // allPay compares selected lines with on-sale lines: 2 ordinary and 1 add-on line, all "1",
    // give 3 == 3 and so 1; one "0" gives 0. With no on-sale lines, 0 == 0 also gives 1.
    allPay = selected == generalArr.size() + plusArr.size() ? 1 : 0;
}

void ShopCarModel::mark(const Line &line, bool marked)
{
    line->selected = marked;
    // Removing before appending keeps each line in delArray at most once; marking a line that is
    // already marked moves it to the end.
    delArray.erase(std::remove(delArray.begin(), delArray.end(), line), delArray.end());
    if (marked) delArray.push_back(line);
}

void ShopCarModel::markAll(bool marked)
{
    // Marking walks every line, but unmarking walks only delArray, so lines outside it keep their
    // selected flag.
    for (const Line &line : marked ? shopCarArr : delArray) line->selected = marked;
    // Marking all copies every line into delArray, invalid ones included.
    delArray = marked ? shopCarArr : Lines();
    allSelect = marked;
}

void ShopCarModel::restoreSelection(const Lines &lines)
{
    for (const Line &line : lines) {
        const auto answered = m_answeredSelection.find(line.get());
        // Lines that did not come from the last filled answer have no entry and keep their current
        // selection.
        if (answered != m_answeredSelection.end()) line->isEnabled = answered->second;
    }
}

Value ShopCarModel::orderLines() const
{
    Value records = Value::Array{};
    for (const Line &line : shopCarArr) {
        // Only lines whose isEnabled reads as the integer 1 are sent; a line's status is not
        // looked at here.
        if (Value(line->isEnabled).intValue() != 1) continue;
        Value record = Value::Object{};
        // Token and user id are read from storage and repeated in every record.
        Parameters::insertPresent(record, "token", CartItemParameters::stored(QStringLiteral("token")));
        Parameters::insertPresent(record, "userId", CartItemParameters::stored(QStringLiteral("userId")));
        Parameters::insertPresent(record, "productId", line->productId);
        Parameters::insertPresent(record, "imageUrl", line->imageUrl);
        Parameters::insertPresent(record, "title", line->title);
        Parameters::insertPresent(record, "skuProps", line->newskuProps);
        Parameters::insertPresent(record, "count", QString::number(line->count));
        Parameters::insertPresent(record, "postPrice", line->postPrice);
        // The price is written with two decimals, so 12.5 becomes "12.50".
        Parameters::insertPresent(record, "allPrice", QString::asprintf("%.2f", line->allPrice));
        Parameters::insertPresent(record, "addressId", QStringLiteral("1111"));
        Parameters::insertPresent(record, "vendorId", line->vendorId);
        Parameters::insertPresent(record, "isFlash", line->isFlashStr);
        Parameters::insertPresent(record, "skuDesc", line->skuDesc);
        Parameters::insertPresent(record, "level", QStringLiteral("2"));
        Parameters::insertPresent(record, "plusType", QString::number(line->plusType));
        Parameters::insertPresent(record, "isBackapp", line->isBackapp);
        Parameters::insertPresent(record, "marketPrice", line->marketPrice);
        records.append(record);
    }
    return records;
}
