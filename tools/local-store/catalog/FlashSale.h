#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The flash sale as the catalogue's prices and product page see it. The home feed shows the sale and
// runs its cycles (HomeFeedRoutes), above the catalogue, so the catalogue reaches it through this.
class FlashSale {
public:
    // What the sale offers of one product.
    struct Offer {
        QString flashPrice;
        int flashBuyMax = 0;  // the sale's stock of it
        QString buyMax;       // how many one shopper may buy
    };

    virtual ~FlashSale() = default;

    // Milliseconds since 1970 by the store's clock, as every reply's `currentTime` carries them.
    virtual qint64 now() const = 0;
    // The sale's offer of the product; none when the sale does not list it. It reads only what the
    // store loaded at its start, so it may be asked on any thread.
    virtual std::optional<Offer> flashOffer(qint64 productId) const = 0;
    // When the running flash sale ends, in milliseconds since 1970; none during the break between sales.
    virtual std::optional<qint64> runningFlashEnd() = 0;
    // When the running flash sale began, in milliseconds since 1970; none during the break.
    virtual std::optional<qint64> runningFlashStart() = 0;
};
