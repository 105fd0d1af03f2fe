#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "ui/shared/records/RPProductDetailCommentEntity.h"
#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"
#include "ui/shared/records/RecordList.h"

#include "product/records/RPProductDetailImageEntity.h"
#include "product/records/RPProductDetailParamEntity.h"
#include "product/records/RPProductDetailPicEntity.h"
#include "product/records/RPProductPlusModel.h"

#include "Require.h"
#include "StoreReply.h"

using platform::Value;

namespace {

// The phone the rows are laid out for.
constexpr double kScreenWidth = 375;

// The detail reply as the product page fills itself from it: the carousel, the product (as the page
// and as a flash-sale holder that sets the mark first), the add-on offer, the reviews, the parameter
// table and the description pictures, whose rows must have a height one can lay out.
void fillDetail(const Value &reply)
{
    const Value &carousel = reply[QStringLiteral("productTopImagesList")];
    const auto pictures = keptRecordsWithArray<RPProductDetailPicEntity>(
        carousel,
        [](const RPProductDetailPicEntity &picture) { return picture.isDeleted == QLatin1String("0"); });
    require(pictures.size() <= carousel.array().size());

    const Value &item = reply[QStringLiteral("productList")].at(0);
    RPProductDetailEntity product;
    product.initWithDictionary(item);
    require(product.isFlashStr == QLatin1String("0") &&
            product.buyMax == item[QStringLiteral("buyMax")].text());
    RPProductDetailEntity flashProduct;
    flashProduct.isFlash = true;
    flashProduct.initWithDictionary(item);
    require(flashProduct.isFlashStr == QLatin1String("1") &&
            flashProduct.buyMax == item[QStringLiteral("flashBuyMax")].text());

    RPProductPlusModel::initModelWithDic(reply)->hasOffer();

    const Value &reviews = reply[QStringLiteral("productCommentList")];
    const auto comments = recordsWithArray<RPProductDetailCommentEntity>(reviews);
    require(comments.size() == reviews.array().size());
    for (size_t i = 0; i < comments.size(); ++i) {
        // The reviews page tells a review without a photo list from one with an empty list.
        const Value &photos = reviews.at(qsizetype(i))[QStringLiteral("imageUrlArray")];
        require(comments[i]->imageUrlArray.has_value() == photos.isArray());
        require(!photos.isArray() || comments[i]->imageUrlArray->size() == photos.size());
    }

    const Value &parameters = reply[QStringLiteral("parameterProductList")];
    require(recordsWithArray<RPProductDetailParamEntity>(parameters).size() == parameters.array().size());

    for (const Value &picture : reply[QStringLiteral("productDetailImagesList")].array()) {
        const double height =
            RPProductDetailImageEntity::initRPProductDetailImageEntityWithDic(picture, kScreenWidth)
                ->cellHeight;
        require(std::isfinite(height) && height > 0);
    }
}

// The SKU lists of /order/sku as the SKU sheet reads them: every property's values, each chosen by
// its position, never yield the id of another position.
void fillSkuLists(const Value &reply)
{
    const Value &properties = reply[QStringLiteral("result")];
    const auto skus = recordsWithArray<RPProductDetailSkuEntity>(properties);
    require(skus.size() == properties.array().size());
    for (const auto &sku : skus) {
        // A position past the id list chooses nothing rather than another value.
        require(sku->valueIdAt(-1) == 0 &&
                sku->valueIdAt(sku->proValueIdList.split(QLatin1Char(',')).size()) == 0);
        const qsizetype names = sku->valueNames().size();
        for (qsizetype i = 0; i < names; ++i) sku->valueIdAt(i);
    }
    for (const Value &sku : reply[QStringLiteral("skuList")].array())
        sku[QStringLiteral("marketPrice")].priceText();
}

}  // namespace

// Input: a reply body as the store would send it to the product page: the detail, the SKU lists, a
// SKU's stock or a page of reviews. It goes the way those replies go: read, judged by the envelope,
// then into the records each screen fills from it. Besides not crashing, the records keep what the
// screens rely on.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ResponseEnvelope envelope = storeReply(data, size);
    if (!envelope.isSuccess()) {
        return 0;
    }
    const Value &reply = envelope.dictionary();
    fillDetail(reply);
    fillSkuLists(reply);
    // The stock of one SKU and a page of reviews are one list each, read as above.
    reply[QStringLiteral("result")].at(0)[QStringLiteral("buyMax")].intValue();
    const Value &page = reply[QStringLiteral("result")];
    require(recordsWithArray<RPProductDetailCommentEntity>(page).size() == page.array().size());
    return 0;
}
