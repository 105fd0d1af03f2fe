#pragma once

#include <QString>

#include <memory>

#include "platform/ui/TableViewCell.h"

#include "reports/records/RPRepoet2model.h"

namespace platform {
class ImageView;
class Label;
class View;
}  // namespace platform

// A numbered product of a report made of products, on a white card: the number and title, the
// editor's words, a square picture, the price beside the struck-through former price, how many bought
// it, a free-shipping badge when the postage is nothing, and the buy-now picture. The report screen
// answers taps; the row itself reacts to nothing.
class RPReportProductTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kFadeDuration = 1.0;

    explicit RPReportProductTableViewCell(const QRectF &frame = QRectF());

    // The number shown on the badge, set before each filling.
    void setRow(const QString &row) { this->row = row; }
    // Fills or refills the card and makes the row as high as the card.
    void initWithEntity(const RPRepoet2model &entity);

    QString row;
    std::shared_ptr<platform::View> cellBackGroundView;
    std::shared_ptr<platform::Label> numlabel;
    std::shared_ptr<platform::Label> titlelabel;
    std::shared_ptr<platform::Label> recommendLabel;
    std::shared_ptr<platform::ImageView> image;
    std::shared_ptr<platform::Label> pricelabel;
    std::shared_ptr<platform::Label> baseLabel;
    std::shared_ptr<platform::View> baseLabelLine;
    std::shared_ptr<platform::View> line;
    std::shared_ptr<platform::ImageView> loveimageview;
    std::shared_ptr<platform::Label> love;
    std::shared_ptr<platform::View> line1;
    std::shared_ptr<platform::Label> buyMaxlabel;
    std::shared_ptr<platform::View> line2;
    std::shared_ptr<platform::ImageView> buybtn;

private:
    void buildHead();
    void buildBody();
    // Lays out the price, buyers and buy lines under a picture ending at `pictureBottom`; returns the
    // bottom of the buy-now picture.
    double layOutPrices(const RPRepoet2model &entity, double pictureBottom);
};
