/*
 * Reads the add-on offer's five fields as text, and each null field becomes the placeholder text.
 */
#include "product/records/RPProductPlusModel.h"

using platform::Value;

namespace {

// The reply's value as text, a null standing for the text "返回是NULL".
QString offerText(const Value &value) { return value.isNull() ? QStringLiteral("返回是NULL") : value.text(); }

}  // namespace

std::shared_ptr<RPProductPlusModel> RPProductPlusModel::initModelWithDic(const Value &dic)
{
    auto model = std::make_shared<RPProductPlusModel>();
    model->plusType = offerText(dic["plusType"]);
    model->plusAllPrice = offerText(dic["plusAllPrice"]);
    model->plusTitle = offerText(dic["plusTitle"]);
    model->plusPrice = offerText(dic["plusPrice"]);
    model->plusDesc = offerText(dic["plusDesc"]);
    return model;
}

// Parses plusType through Value: "2" gives an offer, while the placeholder reads as 0 and gives
// none.
bool RPProductPlusModel::hasOffer() const { return Value(plusType).intValue() != 0; }
