#pragma once

#include <QStringList>

#include <array>
#include <memory>

#include "platform/foundation/Value.h"
#include "platform/ui/TableViewCell.h"

class RPBaseViewController;

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

// The personal centre's order shortcuts: awaiting payment, receipt and review, each with a count
// badge, and after-sale. Each opens its list, or the login when no one is logged in.
class RPMyInfoTableViewButtonCell : public platform::TableViewCell {
public:
    static constexpr auto kIdentifier = "btnCell";
    static constexpr double kHeight = 60;

    RPMyInfoTableViewButtonCell();

    // Shows the three stored counters on their badges.
    void receiveWaitPay(const platform::Value &waitPay, const platform::Value &waitConsignee,
                        const platform::Value &waitJudge);
    void click(platform::Button &sender);

    QStringList imageArr;
    QStringList nameArr;
    std::array<std::shared_ptr<platform::Button>, 4> buttons;
    std::shared_ptr<platform::ImageView> waitPayImageView;
    std::shared_ptr<platform::ImageView> waitConsigneeImageView;
    std::shared_ptr<platform::ImageView> waitJudgeImageView;
    std::shared_ptr<platform::Label> waitPayLabel;
    std::shared_ptr<platform::Label> waitConsigneeLabel;
    std::shared_ptr<platform::Label> waitJudgeLabel;
    std::weak_ptr<RPBaseViewController> baseVC;

private:
    void addBadge(double x, std::shared_ptr<platform::ImageView> &dot,
                  std::shared_ptr<platform::Label> &label);
};
