#pragma once

#include <memory>

#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Value.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

#include "support/AnalyticsLog.h"
#include "support/ScreenTestBase.h"

// The product screens against the test store, at 375 × 667 with the fixed text metrics unless a test
// picks another device: helpers for the replies they ask for.
class ProductFixture : public ScreenTestBase {
protected:
    using Value = platform::Value;

    void SetUp() override
    {
        ScreenTestBase::SetUp();
        useFixedTextMeasurer();
    }

    static Value success(Value::Object fields = {})
    {
        fields[QStringLiteral("status")] = 0;
        return fields;
    }
    static Value refusal(const QString &message)
    {
        return Value::Object{{QStringLiteral("status"), 1}, {QStringLiteral("errorInfo"), message}};
    }

    // An address of the store that answers 404: a picture that never arrives.
    QString missing(const QString &name) const { return store.url(QStringLiteral("/missing/") + name); }

    // A review whose text is `characters` long, with `photos` photo addresses (none: no list at all).
    Value review(int n, int characters = 10, int photos = 0) const
    {
        Value item =
            Value::Object{{QStringLiteral("content"), QString(characters, QChar(0x597d))},
                          {QStringLiteral("userName"), QStringLiteral("买家%1").arg(n)},
                          {QStringLiteral("profileImageUrl"), missing(QStringLiteral("a.png"))},
                          {QStringLiteral("level"), n % 6},
                          {QStringLiteral("createTime"), qint64(1'450'000'000'000) - n * 86'400'000LL}};
        if (photos >= 0) {
            Value::Array addresses;
            for (int k = 0; k < photos; ++k) addresses.push_back(missing(QStringLiteral("p%1.jpg").arg(k)));
            item.insert(QStringLiteral("imageUrlArray"), addresses);
        }
        return item;
    }
    Value reviews(int first, int count) const
    {
        Value::Array items;
        for (int n = first; n < first + count; ++n) items.push_back(review(n));
        return items;
    }

    static void storeLogin(const QString &userId, const QString &token)
    {
        platform::UserDefaults::standard().set(QStringLiteral("userId"), userId);
        platform::UserDefaults::standard().set(QStringLiteral("token"), token);
    }
};
