/*
 * Reads one parameter row; the unit text is appended straight to the value, so "500" and "ml" give
 * "500ml".
 */
#include "product/records/RPProductDetailParamEntity.h"

#include "ui/shared/records/RecordFields.h"

void RPProductDetailParamEntity::initWithDictionary(const platform::Value &dic)
{
    paramName = recordfields::asSent(dic["paramName"]);
    paramValue = dic["paramValue"].text() + dic["paramUil"].text();
}
