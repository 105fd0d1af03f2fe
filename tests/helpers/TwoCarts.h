#pragma once

#include <QString>

#include "ui/shared/CartFile.h"
#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"

// Two carts that differ in every line and in their number of lines and property rows, so that a file
// holding anything but one of them whole tells it.
namespace twocarts {

inline CartFile::Lines cart(const QString &name, int lines, int properties)
{
    CartFile::Lines cart;
    for (int i = 0; i < lines; ++i) {
        auto line = std::make_shared<RPProductDetailEntity>();
        line->productId = QString::number(1000 + i);
        line->title = QStringLiteral("%1-%2").arg(name).arg(i);
        line->skuProps = QStringLiteral("11:%1").arg(i);
        line->marketPrice = QStringLiteral("19.90");
        line->buyNum = QString::number(1 + i % 3);
        line->buyMax = QStringLiteral("10");
        for (int p = 0; p < properties; ++p) {
            auto property = std::make_shared<RPProductDetailSkuEntity>();
            property->proName = QStringLiteral("属性%1").arg(p);
            property->selectdValueName = name;
            line->pros.push_back(property);
        }
        cart.push_back(line);
    }
    return cart;
}

inline CartFile::Lines first() { return cart(QStringLiteral("A"), 20, 2); }
inline CartFile::Lines second() { return cart(QStringLiteral("B"), 35, 1); }

}  // namespace twocarts
