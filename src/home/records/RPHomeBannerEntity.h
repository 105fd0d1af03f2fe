#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// One banner of the home carousel, from one item of `bannerList`.
class RPHomeBannerEntity {
public:
    QString bannerImageUrl;
    QString bannerType;       // what a tap opens: "0" a daily report, "1" a product, "2" a web page
    QString bannerRelaId;     // the product or daily report id
    QString bannerDesc;       // the page address of a web-page banner
    QString bannerIsDeleted;  // lists keep only banners whose flag is "0"
    QString banerNewType;     // which report screen a report banner opens; "-1" when the server sent null

    void initWithDictionary(const platform::Value &dic);
};
