#pragma once

#include <QString>
#include <QStringList>

#include "platform/foundation/Value.h"

// One SKU property of a product (colour, size ...): its id, its name and its values, with the value
// the shopper chose in the SKU sheet. The checkout screens use the same record as a plain name/value
// row (`proName`, `selectdValueName`).
class RPProductDetailSkuEntity {
public:
    QString proId;
    QString proName;
    QString proValueList;       // the values' names, separated by ","
    QString proValueIdList;     // their ids, separated by ",", in the same order
    qint64 selecteValueId = 0;  // 0: nothing chosen
    QString selectdValueName;

    // Fills the property from one item of the SKU reply's `result`; the choice is left as it is.
    void initWithDictionary(const platform::Value &dic);

    // The values' names; none when the list is empty or absent.
    QStringList valueNames() const;
    // The id of value `index` as a whole number: 0 (the same as no choice) for an id that is not a
    // number or that the id list lacks, so a short id list can never choose a wrong value.
    qint64 valueIdAt(qsizetype index) const;
    bool isChosen() const { return selecteValueId != 0; }
};
