/*
 * Reads one review or report comment from a reply item and measures the height its text takes in a
 * row. The item is first copied with its top-level nulls turned into empty texts, so each later
 * read sees either a value or an empty text. The height methods pass the content, a point size and
 * a width derived from the screen width to measuredtext::steppedHeight.
 */
#include "ui/shared/records/RPProductDetailCommentEntity.h"

#include "ui/shared/records/MeasuredText.h"
#include "ui/shared/records/RecordFields.h"

using platform::Value;

namespace {

// A copy of the item in which each top-level null is the empty text.
Value withoutNulls(const Value &dic)
{
    Value copy = Value::Object{};
    for (const auto &[key, value] : dic.object()) copy.insert(key, value.isNull() ? Value(QString()) : value);
    return copy;
}

std::optional<QStringList> photoAddresses(const Value &list)
{
    // Only a real array gives a list. Anything else, including a missing key, gives none, which
    // the reviews page keeps apart from an empty list.
    if (!list.isArray()) return std::nullopt;
    return recordfields::listAsSent(list);
}

}  // namespace

void RPProductDetailCommentEntity::initWithDictionary(const Value &dic)
{
    const Value item = withoutNulls(dic);
    createTime = recordfields::calendarDate(item["createTime"]);
    content = recordfields::asSent(item["content"]);
    level = item["level"].intValue();
    imageUrlArray = photoAddresses(item["imageUrlArray"]);
    // Both casings of the key are accepted; the exact spelling `profileImageUrl` wins when both
    // are present.
    profileImageUrl = recordfields::asSent(
        item.contains(QStringLiteral("profileImageUrl")) ? item["profileImageUrl"] : item["profileImageurl"]);
    // A null name is present as "" by now, and still wins over `screenName`.
    screenName = recordfields::asSent(item.contains(QStringLiteral("userName")) ? item["userName"]
                                                                                : item["screenName"]);
    // This field is read with text() rather than asSent, so it keeps whatever text the value
    // gives.
    parentUserId = item["userId"].text();
}

double RPProductDetailCommentEntity::getCommentHeight(double screenWidth) const
{
    return measuredtext::steppedHeight(content, 15, commentTextWidth(screenWidth));
}

// For example, a 375-point screen gives a text width of 307 points.
double RPProductDetailCommentEntity::commentTextWidth(double screenWidth) { return screenWidth - 68; }

double RPProductDetailCommentEntity::getJudgeHeight(double screenWidth) const
{
    return measuredtext::steppedHeight(content, 13, screenWidth - 20);
}
