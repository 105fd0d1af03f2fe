#pragma once

#include <QString>

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class Label;
}

// The header of the server cart's add-on lines: the offer's title in a red badge ("优惠" when it has
// none), then "以下商品为" and its description ("优惠商品" when it has none).
class RPShopCarSectionView : public platform::View {
public:
    RPShopCarSectionView(const QRectF &frame, const QString &plueDescStr, const QString &plusTitle);

    // The badge as wide as the title, the description in the rest of the header's width.
    void changLabelwidthWithPlusTitle(const QString &title, platform::Label &plusLabel,
                                      platform::Label &plueDescLable);

    QString plueDescStr;
    QString plusTitle;
    std::shared_ptr<platform::Label> plusLabel;
    std::shared_ptr<platform::Label> plueDescLable;
};
