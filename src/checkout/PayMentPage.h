#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/View.h"

#include "ui/shared/records/PurchaseLine.h"

#include "checkout/CheckoutPricing.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

class RPAddressListEntity;

// The whole page of the server cart's order confirmation, made anew from the screen's state at each
// redraw: the address card (or the hint to add one), the goods strip with their totals, the channel
// card and the note.
class PayMentPage : public platform::View {
public:
    struct State {
        std::shared_ptr<RPAddressListEntity> entity;
        std::vector<PurchaseLine> productArray;
        CheckoutTotals totals;
        bool alipay = true;                // the chosen channel: Alipay, else WeChat Pay
        std::optional<QString> remarkStr;  // none: the hint shows in its place
    };
    struct Actions {
        std::function<void()> changeAddress;
        std::function<void()> addAddress;
        std::function<void()> pushProductList;
        std::function<void(int tag)> choosePayMent;  // 0 Alipay, 1 WeChat Pay
        std::function<void()> pushLeaveMessage;
    };

    // The page's height: by whether there is an address and whether the add-on offer applies.
    static double heightFor(bool hasAddress, bool hasActivity);

    PayMentPage(const State &state, const Actions &actions);

    // Marks the chosen channel.
    void markChannel(bool alipay);

    std::shared_ptr<platform::View> addressCard;
    std::shared_ptr<platform::Label> nameLbl;
    std::shared_ptr<platform::Label> phoneLbl;
    std::shared_ptr<platform::Label> addressLbl;
    std::shared_ptr<platform::Button> changeBtn;
    std::shared_ptr<platform::Label> hintLbl;
    std::shared_ptr<platform::Button> addBtn;
    std::array<std::shared_ptr<platform::ImageView>, 3> thumbnails;
    std::shared_ptr<platform::ImageView> moreMark;
    std::shared_ptr<platform::Label> countLbl;
    std::shared_ptr<platform::Button> goodsBtn;
    std::shared_ptr<platform::Label> goodsTotal;
    std::shared_ptr<platform::Label> freight;
    std::shared_ptr<platform::Label> activityText;
    std::shared_ptr<platform::Label> activityDiscount;
    std::shared_ptr<platform::Label> amount;
    std::shared_ptr<platform::Button> chooseBtn1;
    std::shared_ptr<platform::Button> chooseBtn2;
    std::shared_ptr<platform::Button> alipayRow;
    std::shared_ptr<platform::Button> weChatRow;
    std::shared_ptr<platform::Label> notePreview;
    std::shared_ptr<platform::Button> noteBtn;

private:
    double addAddressCard(const State &state, const Actions &actions);
    double addGoodsCard(const State &state, const Actions &actions, double top);
    void addTotals(platform::View &card, const CheckoutTotals &totals);
    void addChannelCard(const State &state, const Actions &actions, double top);
};
