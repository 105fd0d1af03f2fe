#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "platform/foundation/Value.h"

// One review of a product, or one comment of a daily report. Every null of the reply item becomes an
// empty text before a field is read, so no field ever shows a null marker.
class RPProductDetailCommentEntity {
public:
    QString createTime;  // the calendar date, "yyyy-MM-dd" in the device's time zone
    QString content;
    QString screenName;
    QString profileImageUrl;
    QString parentUserId;
    // The review's photos; none (not an empty list) when the item has no list there, which the
    // reviews page tells apart: an empty list still gets its (empty) picture row.
    std::optional<QStringList> imageUrlArray;
    qint64 level = 0;

    void initWithDictionary(const platform::Value &dic);

    // The height of `content` in a review row (15 points, commentTextWidth()) on a screen
    // `screenWidth` points wide, by the stepped rule.
    double getCommentHeight(double screenWidth) const;
    // The width a review row's text is measured and shown in: the screen width − 68.
    static double commentTextWidth(double screenWidth);
    // The same at 13 points in the screen width − 20.
    double getJudgeHeight(double screenWidth) const;
};
