/*
 * Builds strings from the properties in their given order; readable leaves two blanks after the
 * last pair too.
 */
#include "product/SkuKey.h"

#include <QStringList>

namespace skukey {

QString of(const Properties &properties)
{
    QStringList pairs;
    for (const auto &property : properties)
        pairs.append(QStringLiteral("%1:%2").arg(property->proId).arg(property->selecteValueId));
    return pairs.join(QLatin1Char(';'));
}

QString readable(const Properties &properties)
{
    QString text;
    for (const auto &property : properties)
        text += QStringLiteral("%1:%2  ").arg(property->proName, property->selectdValueName);
    return text;
}

const RPProductDetailSkuEntity *firstUnchosen(const Properties &properties)
{
    for (const auto &property : properties) {
        // The pointer is owned by the vector's shared pointers and lasts only while they hold the
        // property.
        if (!property->isChosen()) return property.get();
    }
    return nullptr;
}

}  // namespace skukey
