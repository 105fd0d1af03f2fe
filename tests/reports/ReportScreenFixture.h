/*
 * Builds report screen tests on ReportFixture. SetUp registers Screen's scene, routes the detail
 * and comment endpoints from the detail member, and answers both praise endpoints with success.
 * open pushes a Scene for report 88 over a plain controller and waits for it to settle. TearDown
 * checks that every reply arrived, then drops the screen and the navigation before the base
 * teardown. A derived fixture must shape each product record through product, and can re-route a
 * changed shape with routeDetail. Further helpers reach into the screen's table, bottom bar and
 * praise label.
 */
#pragma once

#include <QString>

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include "ui/base/RPBaseNavigationController.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RPReportListEntity.h"

#include "reports/ReportScreen.h"

#include "ReportFixture.h"

// A report screen of `Scene` pushed over a plain screen, against the test store's report service: the
// detail answers `detail` (a head with `praiseCount` and `isPraise`, `products` and `comments` of
// the given counts), the comment pages answer from `totalComments`.
template <class Screen, class Scene>
class ReportScreenFixture : public ReportFixture {
protected:
    // By default the report has 3 products, 5 comments all on one page, a praise count of 5 and no
    // praise. praiseCount and isPraise are Values rather than ints, so a test can choose their
    // JSON type.
    struct Detail {
        int products = 3;
        int comments = 5;
        int totalComments = 5;
        Value praiseCount = 5;
        Value isPraise = 0;
        QString content;
    };

    void SetUp() override
    {
        ReportFixture::SetUp();
        Screen::registerScene();
        routeDetail(detail);
        store.route(QStringLiteral("/news/praise"), success());
        store.route(QStringLiteral("/news/praise/cancel"), success());
    }

    void TearDown() override
    {
        // Runs before the screen and the navigation are reset. A reply still pending fails the
        // test with this message.
        EXPECT_TRUE(settle()) << "every reply the screen waits for arrives within the test";
        screen.reset();
        navigation.reset();
        ReportFixture::TearDown();
    }

    // routeDetail calls this for each product, with ids from 1001.
    virtual Value product(int id) const = 0;

    void routeDetail(const Detail &shape)
    {
        Value::Array products;
        // Three products get the ids 1001, 1002 and 1003.
        for (int i = 0; i < shape.products; ++i) products.push_back(product(1001 + i));
        Value head = Value::Object{{"bgImg", QString()},
                                   {"title", QStringLiteral("编辑部私藏清单")},
                                   {"content", shape.content},
                                   {"content2", QStringLiteral("编辑部每个人都有一件用了很久的东西。")},
                                   {"dailyId", 88},
                                   {"praiseCount", shape.praiseCount},
                                   {"isPraise", shape.isPraise},
                                   {"createTime", qint64(1'700'000'000'000)}};
        // The head goes as the single element of result, next to the products and to the first
        // shape.comments comments, whose ids start at 1.
        store.route(QStringLiteral("/news/detail"),
                    success({{"result", Value::Array{head}},
                             {"productList", products},
                             {"newCommentList", comments(1, shape.comments)}}));
        const int total = shape.totalComments;
        // The total is captured by value. Later edits to detail therefore need another routeDetail
        // call to reach this route.
        store.route(QStringLiteral("/news/Comment/list"), [total](const RecordedRequest &request) {
            // A request without a JSON body is read as page 0.
            const qint64 page = request.json ? (*request.json)["currentPage"].intValue() : 0;
            // Each page holds 20 comments. With a total of 25, page 1 answers ids 1 to 20 and page
            // 2 answers ids 21 to 25. Page 3 asks for min(20, -15), which max raises to 0, so it
            // answers nothing.
            const int first = int(page - 1) * 20;
            const int count = std::max(0, std::min(20, total - first));
            return TestReply::json(success({{"result", comments(first + 1, count)}, {"totalCount", total}}));
        });
    }

    // Pushes the screen for report 88 opened from `item` and waits for its first answers.
    void open(std::shared_ptr<RPReportListEntity> item = nullptr)
    {
        // Stored before the push, because the Scene is built from it.
        preEntity = std::move(item);
        navigation = showInNavigation<RPBaseNavigationController>(std::make_shared<RPBaseViewController>());
        // The push is unanimated. If the opener returns a screen of another type, the cast yields
        // null and the assertion below stops the test.
        screen = std::dynamic_pointer_cast<Screen>(SceneOpener::push(
            *navigation->topViewController(), Scene{QStringLiteral("88"), preEntity}, false));
        ASSERT_TRUE(screen);
        ASSERT_TRUE(settle());
    }

    // Leaves the screen for another and comes back to it, which asks for the report again.
    void comeBack()
    {
        // Pushing and popping a plain controller without animation hides the screen and shows it
        // again.
        navigation->pushViewController(std::make_shared<RPBaseViewController>(), false);
        navigation->popViewController(false);
        ASSERT_TRUE(settle());
    }

    platform::TableView &table() const { return *screen->tableView; }

    bool tapBarButton(int index)
    {
        // Bar buttons are counted from the second subview of detailBottom, so index 0 taps subview
        // 1. settle runs even when the tap fails, and both must succeed for a true result.
        const bool tapped = tap(screen->detailBottom->subviews().at(size_t(index) + 1).get());
        return settle() && tapped;
    }

    QString praiseText() const { return screen->praiseCountLabel->text(); }

    Detail detail;
    std::shared_ptr<RPReportListEntity> preEntity;
    std::shared_ptr<Screen> screen;
};
