/*
 * Exercises the store's discovery routes through the LocalStoreTest fixture: keyword search and
 * hot tags, the two catalog levels and their products, interest tags and the products of chosen
 * ones, theme and price-zone pages, the flash-sale page and saving tags in a logged-in session.
 * Two helpers carry most checks: allPages posts a paged request one page at a time and joins the
 * items, and titles checks each product's keys and gathers its title. Every count asserted is a
 * fixed number of the store's catalogue data, so changing that data means changing these numbers.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSet>
#include <QStringList>

#include "accounts/Accounts.h"
#include "local-store/LocalStoreFixture.h"

namespace {

// The calls of the search page, the results, the catalog and tag lists, the theme pages and the
// flash-sale page.
class DiscoveryRoutesTest : public LocalStoreTest {
protected:
    // Each product is checked against productItemKeys with the store's origin before its title is
    // taken; titles keep the list's order, so comparing them with an expected list checks order as
    // well.
    QStringList titles(const QJsonArray &products)
    {
        QStringList found;
        for (const QJsonValue &product : products) {
            expectKeys(product.toObject(), productItemKeys, store->origin());
            found << product.toObject().value("title").toString();
        }
        return found;
    }

    // Every product of a paged list, page after page of 20 until an empty one.
    QJsonArray allPages(const QString &path, QJsonObject parameters, const QString &key = "result")
    {
        QJsonArray all;
        // The bound stops after page 19, at most 380 items, so a route that never answers an empty
        // page fails the test instead of looping forever; the largest list here, 200 items, needs
        // pages 1 to 10 and an empty 11th.
        for (int page = 1; page < 20; ++page) {
            // parameters is taken by value, so these insertions never reach the caller's object;
            // currentPage goes as a number while number goes as text.
            parameters.insert("currentPage", page);
            parameters.insert("number", "20");
            const QJsonObject reply = post(path, parameters);
            EXPECT_EQ(reply.value("status").toInt(), 0) << reply.value("errorInfo").toString().toStdString();
            const QJsonArray items = reply.value(key).toArray();
            // Only an empty page ends the walk: 28 matches come as 20, then 8, then an empty third
            // page; a route repeating its last page would run into the failure below.
            if (items.isEmpty()) return all;
            // No page may hold more than the 20 items asked for.
            EXPECT_LE(items.size(), 20);
            for (const QJsonValue &item : items) all.append(item);
        }
        ADD_FAILURE() << path.toStdString() << " never ends";
        return all;
    }
};

TEST_F(DiscoveryRoutesTest, KeywordSearchMatchesTitlesAndTagsInPages)
{
    // When expected is non-empty the titles must match it in order; otherwise only count is
    // checked.
    struct Case {
        const char *name;
        QString keyword;
        QStringList expected;  // empty: checked by count
        int count;
    };
    // Matching ignores letter case ("t恤" finds the same two as "T恤"), splits on runs of spaces,
    // and requires every word, so the double-spaced "素野  T恤" keeps just one product.
    for (const Case &c : {
             Case{"a word of the title", "T恤", {"素野 纯棉圆领短袖T恤", "轻跃 运动速干T恤"}, 2},
             Case{"letters in another case", "t恤", {"素野 纯棉圆领短袖T恤", "轻跃 运动速干T恤"}, 2},
             Case{"every word must match", "素野  T恤", {"素野 纯棉圆领短袖T恤"}, 1},
             Case{"a tag's text", "夏季清凉", {}, 12},
             Case{"more than a page", "萌娃", {}, 28},
             Case{"nonsense", "量子猫粮xyz", {}, 0},
         }) {
        SCOPED_TRACE(c.name);
        const QJsonArray found = allPages("/product/search", {{"title", c.keyword}, {"userId", "0"}});
        EXPECT_EQ(found.size(), c.count);
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(titles(found), c.expected);
        }
    }

    // A null keyword and one of only spaces are both refused with status 1 and the same message.
    for (const QString &blank : {QString(), QStringLiteral("   ")}) {
        const QJsonObject refused = post("/product/search", {{"title", blank}, {"currentPage", "1"}});
        EXPECT_EQ(refused.value("status").toInt(), 1);
        EXPECT_EQ(refused.value("errorInfo").toString(), "请输入搜索关键词");
    }

    // The hot-search list must not be empty, and its first tag is the one searched above.
    const QJsonArray hot =
        post("/product/search/tag", {{"userId", "0"}, {"token", ""}}).value("result").toArray();
    ASSERT_FALSE(hot.isEmpty());
    EXPECT_EQ(hot.first().toObject().value("tag").toString(), "T恤");
}

TEST_F(DiscoveryRoutesTest, CatalogMenusListLiveCatalogsAndTheirChildren)
{
    // Of the catalogs in the data, the deleted one is omitted, leaving 8.
    const QJsonArray first = get("/catalog1").value("result").toArray();
    ASSERT_EQ(first.size(), 8) << "the deleted catalog is left out";
    QSet<QString> children;
    for (const QJsonValue &value : first) {
        const QJsonObject catalog = value.toObject();
        expectKeys(catalog,
                   {{"catalogId", Kind::Text},
                    {"catalogName", Kind::Text},
                    {"imageUrl", Kind::Address},
                    {"imageUrlBig", Kind::Address}},
                   store->origin());
        // Each first-level id is sent as pid; every child must carry that id back as its own pid.
        const QJsonArray second =
            post("/catalog2", {{"pid", catalog.value("catalogId")}, {"token", ""}}).value("result").toArray();
        EXPECT_GE(second.size(), 3) << catalog.value("catalogName").toString().toStdString();
        for (const QJsonValue &child : second) {
            EXPECT_EQ(child.toObject().value("pid"), catalog.value("catalogId"));
            // Child ids go into a set, so an id repeated under two parents would bring the total
            // below 31.
            children << child.toObject().value("catalogId").toString();
        }
    }
    EXPECT_EQ(children.size(), 31);

    // An id may come as a number; an unknown one has no children; none at all is refused.
    EXPECT_EQ(post("/catalog2", {{"pid", 101}}).value("result").toArray().size(), 4);
    const QJsonObject unknown = post("/catalog2", {{"pid", "999"}});
    EXPECT_EQ(unknown.value("status").toInt(), 0);
    EXPECT_TRUE(unknown.value("result").toArray().isEmpty());
    // An empty body has no pid and gets status 1, unlike an unknown pid, which answers status 0
    // with no children.
    EXPECT_EQ(post("/catalog2", {}).value("status").toInt(), 1);
}

TEST_F(DiscoveryRoutesTest, CatalogProductsOfEitherLevelOrOfATagPageWithTheListsName)
{
    struct Case {
        const char *name;
        QJsonValue pid;
        QString listName;
        int count;
    };
    // The same route takes a first-level id, as text or as a number, a second-level id, or an
    // interest tag id, and catalogName is that catalog's or tag's name.
    for (const Case &c :
         {Case{"first level", "101", "服饰", 25}, Case{"first level as a number", 106, "数码", 25},
          Case{"second level", "10101", "上衣", 12}, Case{"interest tag", "4", "运动达人", 27}}) {
        SCOPED_TRACE(c.name);
        // The first page is asked for on its own to check the header fields; allPages then reads
        // every page again from page 1.
        const QJsonObject firstPage =
            post("/catalog/product", {{"pid", c.pid}, {"currentPage", 1}, {"number", "20"}});
        expectKeys(firstPage,
                   {{"catalogName", Kind::Text},
                    {"recommend", Kind::Text},
                    {"imageUrl", Kind::Address},
                    {"imageUrlBig", Kind::Address}},
                   store->origin());
        EXPECT_EQ(firstPage.value("catalogName").toString(), c.listName);
        const QJsonArray all = allPages("/catalog/product", {{"pid", c.pid}, {"token", ""}, {"userId", "0"}});
        EXPECT_EQ(titles(all).size(), c.count);
    }
    // An unknown pid is an error here, status 1 with a message.
    const QJsonObject unknown = post("/catalog/product", {{"pid", "999"}, {"currentPage", 1}});
    EXPECT_EQ(unknown.value("status").toInt(), 1);
    EXPECT_FALSE(unknown.value("errorInfo").toString().isEmpty());
}

TEST_F(DiscoveryRoutesTest, InterestTagsAndTheProductsOfTheChosenOnes)
{
    // The list holds 13 tags, deleted ones included but flagged; the sum expects isDeleted to be 0
    // or 1, giving exactly one deleted tag.
    const QJsonArray tags = get("/tag/list").value("result").toArray();
    ASSERT_EQ(tags.size(), 13);
    int deleted = 0;
    for (const QJsonValue &value : tags) {
        const QJsonObject tag = value.toObject();
        expectKeys(tag,
                   {{"tagId", Kind::Text},
                    {"tag", Kind::Text},
                    {"description", Kind::Text},
                    {"imageUrl", Kind::Address},
                    {"productCounts", Kind::Integer},
                    {"isDeleted", Kind::Integer},
                    {"isSelect", Kind::Integer},
                    {"tagColor", Kind::Text}},
                   store->origin());
        deleted += tag.value("isDeleted").toInt();
    }
    EXPECT_EQ(deleted, 1);

    // Tag 10 has 25 products; an unknown tag id is refused.
    EXPECT_EQ(allPages("/tag/product/tagid", {{"tagId", "10"}}).size(), 25);
    EXPECT_EQ(post("/tag/product/tagid", {{"tagId", "999"}, {"currentPage", 1}}).value("status").toInt(), 1);

    struct Case {
        const char *name;
        QJsonValue tagIdList;
        int count;
    };
    // An empty list gives all 200 products; tags 10 and 7, one id as text and one as a number,
    // give the union, 34; an unknown id adds nothing, so 10 with 999 is tag 10's 25.
    for (const Case &c : {Case{"none chosen: everything", QJsonArray{}, 200},
                          Case{"two tags: either of them", QJsonArray{"10", 7}, 34},
                          Case{"an unknown tag counts for nothing", QJsonArray{"10", "999"}, 25}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(allPages("/index/product/p", {{"tagIdList", c.tagIdList}, {"userId", "0"}}).size(),
                  c.count);
    }
    // A single id sent as text rather than as an array is refused.
    EXPECT_EQ(post("/index/product/p", {{"tagIdList", "10"}, {"currentPage", 1}}).value("status").toInt(), 1);
}

TEST_F(DiscoveryRoutesTest, ThemePagesCarryTheirStoryAndPageThroughTheirProducts)
{
    // A theme's result holds its one story object; its sales count sits beside result.
    const QJsonObject theme = post("/theme/detail", {{"themeId", 201}, {"currentPage", 1}, {"number", "20"}});
    ASSERT_EQ(theme.value("status").toInt(), 0);
    const QJsonArray story = theme.value("result").toArray();
    ASSERT_EQ(story.size(), 1);
    expectKeys(story.first().toObject(),
               {{"title", Kind::Text},
                {"description", Kind::Text},
                {"recommend", Kind::Text},
                {"imageUrlBig", Kind::Address}},
               store->origin());
    EXPECT_EQ(theme.value("salesCounts").toInt(), 1264);
    // Theme products come under productList, hence the key argument to allPages.
    EXPECT_EQ(titles(allPages("/theme/detail", {{"themeId", "201"}}, "productList")).size(), 26);

    // Price zone 301 takes the two price fields and lists 10 products on its first page.
    const QJsonObject zone =
        post("/themeprice/detail",
             {{"themeId", 301}, {"currentPage", 1}, {"plusPrice", "20.00"}, {"plusAddPrice", "100.00"}});
    EXPECT_EQ(zone.value("result").toArray().first().toObject().value("title").toString(), "满减·居家母婴");
    EXPECT_EQ(zone.value("productList").toArray().size(), 10);
    // A price zone is not a theme, nor the other way round.
    EXPECT_EQ(post("/theme/detail", {{"themeId", 301}, {"currentPage", 1}}).value("status").toInt(), 1);
    EXPECT_EQ(post("/themeprice/detail", {{"themeId", 201}, {"currentPage", 1}}).value("status").toInt(), 1);
}

TEST_F(DiscoveryRoutesTest, FlashSalePageAddsTheSalesStoryToTheSale)
{
    const QJsonObject page = get("/fresh/product/v4");
    expectKeys(page,
               {{"currentTime", Kind::Integer},
                {"freshProductImageUrl", Kind::Address},
                {"freshProductTitle", Kind::Text},
                {"freshProductRecommend", Kind::Text},
                {"salesCounts", Kind::Integer},
                {"freshProductDescription", Kind::Text}},
               store->origin());
    EXPECT_EQ(page.value("freshProduct").toArray().size(), 12);

    // The page's cards show one price, `marketPrice`: the one the home feed's block sells at.
    const QJsonArray block = post("/home/v4").value("freshProduct").toArray();
    const QJsonArray cards = page.value("freshProduct").toArray();
    // Cards and home-feed block are compared index by index, so both must list the same products
    // in the same order.
    ASSERT_EQ(cards.size(), block.size());
    for (qsizetype i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(cards[i]["title"].toString().toStdString());
        EXPECT_EQ(cards[i]["marketPrice"], block[i]["flashPrice"]);
        EXPECT_EQ(cards[i]["basePrice"], block[i]["basePrice"]);
    }
}

TEST_F(DiscoveryRoutesTest, ASessionTurnsItsSavedTagsOnAndOffInAPostBody)
{
    // The demo account logs in; its token comes back in result and is sent with userId on every
    // save.
    const QJsonObject login = post("/login", {{"mobilephone", QString::fromLatin1(Accounts::kDemoPhone)},
                                              {"passwd", QString::fromLatin1(Accounts::kDemoPassword)},
                                              {"tokenContent", "device"},
                                              {"level", "1"}});
    ASSERT_EQ(login.value("status").toInt(), 0);
    const QJsonValue token = login.value("result");
    const QJsonValue userId = login.value("userId");
    // Each save toggles one tag and answers the whole saved list.
    const auto save = [&](const QJsonValue &tagId) {
        return post("/tag/save", {{"token", token}, {"userId", userId}, {"tagId", tagId}});
    };
    // The list keeps saving order, and an id sent as the number 10 comes back as the text "10".
    EXPECT_EQ(save("4").value("result").toArray(), (QJsonArray{"4"}));
    EXPECT_EQ(save(10).value("result").toArray(), (QJsonArray{"4", "10"}));
    EXPECT_EQ(save("4").value("result").toArray(), (QJsonArray{"10"})) << "a saved tag comes off again";

    // Unknown and deleted tags give status 1, while a forged token or no session at all gives -6.
    EXPECT_EQ(save("999").value("status").toInt(), 1);
    EXPECT_EQ(save("13").value("status").toInt(), 1) << "a deleted tag cannot be saved";
    EXPECT_EQ(
        post("/tag/save", {{"token", "forged"}, {"userId", userId}, {"tagId", "4"}}).value("status").toInt(),
        -6);
    EXPECT_EQ(post("/tag/save", {{"tagId", "4"}}).value("status").toInt(), -6);
    // The route refuses GET with 405, so a token in a query string is never accepted.
    EXPECT_EQ(call("GET", "/tag/save?token=" + token.toString() + "&tagId=4").status, 405)
        << "the session never travels in an address";
}

}  // namespace
