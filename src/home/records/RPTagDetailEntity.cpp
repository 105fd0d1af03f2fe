/*
 * Fills the header of the flash-sale page and of the catalog or tag list from three reply shapes.
 * Each fill writes only its own fields and leaves the rest untouched. The flash fill keeps the
 * server clock as sent and appends a fixed suffix to the sales count. getFreshRecomdHeigh then
 * measures the sale description so the header can size itself.
 */
#include "home/records/RPTagDetailEntity.h"

#include "ui/shared/records/MeasuredText.h"
#include "ui/shared/records/RecordFields.h"

using recordfields::asSent;

namespace {

// Must match the header's description text size, or the measured height would not fit the laid-out
// text.
constexpr double kDescriptionFontSize = 14;
// The header lays the description out 20 points in from either side.
constexpr double kDescriptionMargins = 40;

}  // namespace

void RPTagDetailEntity::initWithDictionary(const platform::Value &dic)
{
    tagId = dic["tagId"].text();
    tag = asSent(dic["tag"]);
    imageUrl = asSent(dic["imageUrl"]);
    tagDescription = asSent(dic["description"]);
    productCounts = asSent(dic["productCounts"]);
}

// A catalog sends its name as `catalogName` and its slogan as `recommend`. They land in `tag` and
// `tagDescription`, so catalog and tag lists read the same fields.
void RPTagDetailEntity::initNewWithDictionary(const platform::Value &dic)
{
    tag = asSent(dic["catalogName"]);
    imageUrl = asSent(dic["imageUrl"]);
    tagDescription = asSent(dic["recommend"]);
    imageUrlBig = asSent(dic["imageUrlBig"]);
}

void RPTagDetailEntity::initFreshWidthDictionary(const platform::Value &dic)
{
    // Kept in milliseconds as sent, unlike the flash product records, which convert their clock.
    currentTime = dic["currentTime"].doubleValue();
    freshProductImageUrl = asSent(dic["freshProductImageUrl"]);
    freshProductTitle = asSent(dic["freshProductTitle"]);
    freshProductRecommend = asSent(dic["freshProductRecommend"]);
    // A sales count of 12 gives "12人在抢".
    salesCounts = dic["salesCounts"].text() + QStringLiteral("人在抢");
    freshProductDescription = asSent(dic["freshProductDescription"]);
}

double RPTagDetailEntity::getFreshRecomdHeigh(double screenWidth) const
{
    // The width left after the margins bounds the wrap; for example, 375 - 40 = 335 points. Only
    // the height of the measured size is returned.
    return measuredtext::size(freshProductDescription, kDescriptionFontSize,
                              screenWidth - kDescriptionMargins)
        .height();
}
