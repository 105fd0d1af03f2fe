#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "ui/shared/records/RPProductDetailSkuEntity.h"

// The SKU key of a choice: one "proId:valueId" pair per property, in the properties' order, joined
// by ";"; a property without a chosen value gives value id 0 ("12:101;15:0"). It must match the
// server's own keys character for character. Also the readable choice, "name:value" pairs each
// followed by two blanks.
namespace skukey {

using Properties = std::vector<std::shared_ptr<RPProductDetailSkuEntity>>;

QString of(const Properties &properties);
QString readable(const Properties &properties);
// The first property nobody chose a value for, or null.
const RPProductDetailSkuEntity *firstUnchosen(const Properties &properties);

}  // namespace skukey
