#pragma once

#include <QStringList>

#include <memory>

#include "platform/foundation/Value.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include "ui/base/RPBaseNavigationController.h"
#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneOpener.h"

#include "support/AnalyticsLog.h"
#include "support/ScreenTestBase.h"

// A screen opened through its scene over a stand-in root of a tab's navigation controller, against
// the test store, with helpers for the lists of products the store's pages answer with.
class StackedScreenFixture : public ScreenTestBase {
protected:
    using Value = platform::Value;

    void SetUp() override
    {
        ScreenTestBase::SetUp();
        root = std::make_shared<RPBaseViewController>();
        navigation = showInNavigation<RPBaseNavigationController>(root);
    }

    void TearDown() override
    {
        EXPECT_TRUE(waitForReplies()) << "every reply a page waits for arrives within the test";
        navigation.reset();
        root.reset();
        ScreenTestBase::TearDown();
    }

    // Opens `scene` (its screen registered first) over the root and waits for the push to end.
    template <class Screen, class Scene>
    std::shared_ptr<Screen> open(const Scene &scene)
    {
        Screen::registerScene();
        auto screen = std::dynamic_pointer_cast<Screen>(SceneOpener::push(*root, scene, false));
        window().layoutIfNeeded();
        return screen;
    }

    // The screen on top of the stack once pushes are over.
    template <class Screen = platform::ViewController>
    std::shared_ptr<Screen> top()
    {
        advance(1);
        return std::dynamic_pointer_cast<Screen>(navigation->topViewController());
    }

    static Value success(Value reply = Value::Object{})
    {
        reply.insert(QStringLiteral("status"), 0);
        return reply;
    }
    static Value refusal(const QString &message)
    {
        return Value::Object{{QStringLiteral("status"), 3}, {QStringLiteral("errorInfo"), message}};
    }

    static Value product(int id)
    {
        return Value::Object{{QStringLiteral("productId"), id},
                             {QStringLiteral("title"), QStringLiteral("素野 纯棉T恤 %1").arg(id)},
                             {QStringLiteral("imageUrl"), QString()},
                             {QStringLiteral("marketPrice"), QStringLiteral("59.00")},
                             {QStringLiteral("basePrice"), QStringLiteral("118.00")}};
    }
    // `count` products from id `first` on.
    static Value products(int first, int count)
    {
        Value::Array items;
        for (int i = 0; i < count; ++i) items.push_back(product(first + i));
        return items;
    }

    // `path` answers the pages its requests ask for (`currentPage`, `number`) of a list of `total`
    // products with the ids 1 to `total`, under `key`, beside the fields of `reply`.
    void routeProducts(const QString &path, int total, const QString &key = QStringLiteral("result"),
                       const Value &reply = Value::Object{}, int delayMs = 0)
    {
        store.route(path, [=](const RecordedRequest &request) {
            const Value body = request.json.value_or(Value());
            const int page = int(body[QStringLiteral("currentPage")].intValue());
            const int size = int(body[QStringLiteral("number")].intValue());
            const int first = (page - 1) * size + 1;
            Value answer = success(reply);
            answer.insert(key, products(first, std::max(0, std::min(size, total - first + 1))));
            return TestReply::json(answer).delayed(delayMs);
        });
    }

    // The JSON body of every request to `path` so far, in order.
    std::vector<Value> bodies(const QString &path) const
    {
        std::vector<Value> sent;
        for (const RecordedRequest &request : store.requests(path))
            sent.push_back(request.json.value_or(Value()));
        return sent;
    }
    // The `currentPage` of every request to `path` so far, as numbers.
    std::vector<qint64> askedPages(const QString &path) const
    {
        std::vector<qint64> pages;
        for (const Value &body : bodies(path))
            pages.push_back(body[QStringLiteral("currentPage")].intValue());
        return pages;
    }

    // Brings item `row` of `grid` to its top, as a scroll of the shopper would.
    void scrollTo(platform::CollectionView &grid, int row)
    {
        grid.scrollToItem(platform::IndexPath{0, row}, platform::CollectionView::ScrollPosition::Top, false);
        window().layoutIfNeeded();
    }

    // The analytics events recorded so far, in order.
    static QStringList events()
    {
        QStringList names = recordedAnalytics();
        names.removeIf([](const QString &name) { return name.startsWith(QLatin1String("page")); });
        return names;
    }

    std::shared_ptr<RPBaseViewController> root;
    std::shared_ptr<platform::NavigationController> navigation;
};
