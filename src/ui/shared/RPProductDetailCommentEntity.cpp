/*
 * Reads one review from a server item and measures its text. initWithDictionary first turns
 * top-level nulls into empty text, then takes each field through recordfields. The two height
 * methods measure `content` at the two font sizes and widths of the two places it is laid out.
 */
#include "ui/shared/RPProductDetailCommentEntity.h"

#include "platform/ui/View.h"

#include "ui/shared/CardText.h"
#include "ui/shared/RecordFields.h"

using platform::Value;

namespace {

// A copy of the item in which each top-level null is the empty text.
Value withoutNulls(const Value &dic)
{
    Value copy = Value::Object{};
    // Only top-level values are replaced, so nested arrays keep any nulls.
    for (const auto &[key, value] : dic.object()) copy.insert(key, value.isNull() ? Value(QString()) : value);
    return copy;
}

std::optional<QStringList> photoAddresses(const Value &list)
{
    // Anything but an array, including the empty text a null has become, gives no list, which
    // differs from an empty array.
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
    // profileImageUrl wins when the key is present; otherwise the key with the lower-case u is
    // read.
    profileImageUrl = recordfields::asSent(
        item.contains(QStringLiteral("profileImageUrl")) ? item["profileImageUrl"] : item["profileImageurl"]);
    // A null name is present as "" by now, and still wins over `screenName`.
    screenName = recordfields::asSent(item.contains(QStringLiteral("userName")) ? item["userName"]
                                                                                : item["screenName"]);
    parentUserId = item["userId"].text();
}

double RPProductDetailCommentEntity::getCommentHeight() const
{
    return cardtext::steppedHeight(content, 15, commentTextWidth());
}

// Screen width less 68 points; getCommentHeight measures the 15-point text at this width.
double RPProductDetailCommentEntity::commentTextWidth() { return platform::screen::width() - 68; }

double RPProductDetailCommentEntity::getJudgeHeight() const
{
    return cardtext::steppedHeight(content, 13, platform::screen::width() - 20);
}
