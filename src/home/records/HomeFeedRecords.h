#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/foundation/Value.h"

#include "ui/shared/records/RPTagDetailProductEntity.h"

#include "home/records/RPHomeActiveEntity.h"
#include "home/records/RPHomeBannerEntity.h"
#include "home/records/RPHomeCatalogEntity.h"
#include "home/records/RPHomeLightProductEntity.h"
#include "home/records/RPRecomThEntity.h"

// The records of the home feed's six sections, as one whole-feed reply fills them. Apart from the
// screen, so that any reply can be read (and fuzzed) without one.
struct HomeFeedRecords {
    std::vector<std::shared_ptr<RPHomeBannerEntity>> bannerContents;
    std::vector<std::shared_ptr<RPHomeCatalogEntity>> catalogContents;
    RPHomeActiveEntity activeEntity;
    std::vector<std::shared_ptr<RPHomeLightProductEntity>> freshProducts;
    QString flashBackqImgUrl;
    QString freshProductTitle;
    QString freshProductRecomend;
    std::vector<std::shared_ptr<RPRecomThEntity>> recomThContents;
    std::vector<std::shared_ptr<RPRecomThEntity>> recomTh4RecomContents;
    std::vector<std::shared_ptr<RPTagDetailProductEntity>> products;

    // Replaces every section with what `reply` holds; banners and catalogs the server marked deleted
    // are left out, and the activity is kept only when the reply says one is on.
    void fillWithReply(const platform::Value &reply);
};
