#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "cart/records/ShopCarModel.h"

#include "Require.h"
#include "StoreReply.h"

using platform::Value;

namespace {

// The cart as the store answered it before the answer under test, so that an answer that must leave
// the lines alone has lines to leave.
ResponseEnvelope oneLineCart()
{
    const Value line = Value::Object{{"productId", 1001},    {"count", 1},     {"marketPrice", "59.00"},
                                     {"postPrice", "10.00"}, {"isEnabled", 1}, {"status", 0}};
    return ResponseEnvelope(
        Value::Object{{"status", "0"}, {"productCounts", 1}, {"result", Value::Array{line}}});
}

// Every line of the answer's items is in exactly one of the three kinds, each kind in the answer's
// order; the select-all mark and the badge's counts agree with them.
void requireSplit(const ShopCarModel &model, const Value &items)
{
    const auto objects = std::count_if(items.array().begin(), items.array().end(),
                                       [](const Value &item) { return item.isObject(); });
    require(model.shopCarArr.size() == size_t(objects));
    size_t general = 0;
    size_t plus = 0;
    size_t lost = 0;
    size_t selected = 0;
    for (const ShopCarModel::Line &line : model.shopCarArr) {
        const bool onSale = line->status == 0;
        const ShopCarModel::Lines &kind = !onSale               ? model.loseArr
                                          : line->plusType >= 1 ? model.plusArr
                                                                : model.generalArr;
        size_t &next = !onSale ? lost : line->plusType >= 1 ? plus : general;
        require(next < kind.size() && kind[next] == line);
        ++next;
        if (onSale && line->isEnabled == QLatin1String("1")) ++selected;
    }
    require(general == model.generalArr.size() && plus == model.plusArr.size() &&
            lost == model.loseArr.size());
    require(model.allPay == (selected == general + plus ? 1 : 0));
    const WholeCart::Counts &counts = model.counts();
    require(counts.goods == model.shopCarEntity->productCounts &&
            counts.buyableLines == qint64(general + plus) && counts.lines == qint64(model.shopCarArr.size()));
}

// The checkout gets one order line per selected line that can still be bought, and none for an
// invalid line, selected or not.
void requireOrderLines(const ShopCarModel &model)
{
    const auto buyable =
        std::count_if(model.shopCarArr.begin(), model.shopCarArr.end(), [](const ShopCarModel::Line &line) {
            return line->status == 0 && Value(line->isEnabled).intValue() == 1;
        });
    require(qsizetype(model.orderLines().size()) == buyable);
}

// A refused selection request puts back what the answer said; edit mode's marks cover all lines or none.
void requireSelectionAndMarks(ShopCarModel &model)
{
    std::vector<QString> answered;
    for (const ShopCarModel::Line &line : model.shopCarArr) {
        answered.push_back(line->isEnabled);
        line->isEnabled = QStringLiteral("chosen meanwhile");
    }
    model.restoreSelection(model.shopCarArr);
    for (size_t i = 0; i < answered.size(); ++i) require(model.shopCarArr[i]->isEnabled == answered[i]);

    model.markAll(true);
    require(model.delArray == model.shopCarArr);
    if (!model.shopCarArr.empty()) {
        model.mark(model.shopCarArr.front(), false);
        require(model.delArray.size() == model.shopCarArr.size() - 1 && !model.shopCarArr.front()->selected);
    }
    model.markAll(false);
    require(model.delArray.empty());
    require(std::none_of(model.shopCarArr.begin(), model.shopCarArr.end(),
                         [](const ShopCarModel::Line &line) { return line->selected; }));
}

}  // namespace

// Input: a reply body as the store would send it to the server cart (the list, and every change,
// which answers with the whole cart). It goes the way those replies go: read, judged by the envelope,
// then taken by the cart model as the cart screen hands it over. Besides not crashing, the lines are
// split as the screen shows them, a refused or empty answer keeps the lines, and the checkout gets
// the selected lines that can be bought.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ResponseEnvelope envelope = storeReply(data, size);
    ShopCarModel model;
    model.takeAnswer(oneLineCart());
    const ShopCarModel::Lines before = model.shopCarArr;
    const auto totals = model.shopCarEntity;

    switch (model.takeAnswer(envelope)) {
        case ShopCarModel::Answer::Refused:
            require(!envelope.isSuccess());
            [[fallthrough]];
        case ShopCarModel::Answer::Empty:
            require(model.shopCarArr == before && model.shopCarEntity == totals);
            break;
        case ShopCarModel::Answer::Filled:
            requireSplit(model, envelope.result());
            break;
    }
    requireOrderLines(model);
    requireSelectionAndMarks(model);
    return 0;
}
