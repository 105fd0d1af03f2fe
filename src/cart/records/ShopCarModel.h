#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/foundation/Value.h"

#include "ui/shared/records/PurchaseLine.h"
#include "ui/shared/records/RPNetWorkShopCarEntity.h"
#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/WholeCart.h"

class ResponseEnvelope;

// The server cart as its last answer left it. The client keeps no cart of its own: every successful
// answer of the cart host holds the whole cart and rebuilds the lines, their split into ordinary,
// add-on and invalid lines and the totals from scratch (the screen hands the counts to the cart
// badge). Only the deletion marks of edit mode live here alone, until the next answer clears them.
class ShopCarModel {
public:
    using Line = WholeCart::Line;
    using Lines = WholeCart::Lines;

    enum class Answer {
        Refused,  // nothing changed
        Empty,    // no lines: the lines and totals of the last filled answer stay as they were
        Filled,
    };

    Lines shopCarArr;  // every line, in the answer's order
    Lines generalArr;  // on sale, no add-on offer
    Lines plusArr;     // on sale, in the add-on offer
    Lines loseArr;     // no longer on sale: sold out, off the shelf
    // 1 when every ordinary and add-on line is selected for checkout.
    qint64 allPay = 0;
    std::shared_ptr<RPNetWorkShopCarEntity> shopCarEntity = std::make_shared<RPNetWorkShopCarEntity>();
    Lines delArray;          // marked for deletion in edit mode
    Lines payArr;            // the lines of the last select-all
    bool allSelect = false;  // edit mode's select-all

    Answer takeAnswer(const ResponseEnvelope &envelope);
    // What the cart badge keeps of the last answer with lines.
    WholeCart::Counts counts() const { return WholeCart{shopCarArr, shopCarEntity}.counts(); }

    // Marks or unmarks one line for deletion.
    void mark(const Line &line, bool marked);
    // Marks every line (all three kinds), or clears every mark.
    void markAll(bool marked);
    // Puts the lines' selection back as the last answer had it (after a refused selection request).
    void restoreSelection(const Lines &lines);
    // The selected ordinary and add-on lines (never an invalid one), in the answer's order: what the
    // server cart's checkout buys.
    std::vector<PurchaseLine> orderLines() const;
    // A cart line as the cart's changes and its checkout send it: sold at its flash price while it is
    // a flash line.
    static PurchaseLine purchaseLine(const RPProductDetailEntity &line);
    static std::vector<PurchaseLine> purchaseLines(const Lines &lines);

private:
    void fill(const WholeCart &cart);

    std::unordered_map<const RPProductDetailEntity *, QString> m_answeredSelection;
};
