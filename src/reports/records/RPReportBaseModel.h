#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// The head of one daily report, from a `/news/detail` answer: its picture, title, article address or
// description text, and whether the asking shopper praised it. Both report screens keep one as
// `model`; the action bar reads its title and picture to share the report.
class RPReportBaseModel {
public:
    QString bgImg;
    QString title;
    QString profileImageUrl;
    QString adminName;
    // The answer's `description`.
    QString reportDes;
    // The address of the article's web page.
    QString content;
    // The calendar day the report came out.
    QString createTime;
    QString dailyId;
    QString praiseCount;
    QString isPraise;
    // The description text of a report made of products.
    QString content2;

    // Fills the record from the first entry of the whole answer's `result`; an answer without one
    // leaves every field empty (see hasHead).
    void initWithDictonary(const platform::Value &answer);

    // Whether the answer's `result` begins with a report's head.
    static bool hasHead(const platform::Value &answer);
    bool isPraised() const;
};
