/*
 * Opens each list screen of the client over the fixture's root screen, with the test store
 * answering two or more records, then scrolls every table and collection view the screen shows
 * from its top to its end and checks each row as laid out. Each entry of kScreens says how to
 * answer the store and how to open its screen, and the parameterised test runs once per entry.
 * collectLists finds the shown lists, checkEveryRow pages through each one a screenful at a time,
 * and RowCheck walks one row's parts with the clip of the views around them, recording parts that
 * reach past the row and enabled buttons that a window hit test at their centre does not reach.
 * The builders below the test make the store's replies.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/foundation/UserDefaults.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Window.h"

#include "ui/shared/CartFile.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/PurchaseLine.h"
#include "ui/shared/records/RPIndentDetailsEntity.h"
#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"
#include "ui/shared/scenes/AdressListScene.h"
#include "ui/shared/scenes/CommentScene.h"
#include "ui/shared/scenes/HomeFreshScene.h"
#include "ui/shared/scenes/HomeHotNormalProductsScene.h"
#include "ui/shared/scenes/HomeSelecteScene.h"
#include "ui/shared/scenes/HotShopListScene.h"
#include "ui/shared/scenes/LogisticsTableScene.h"
#include "ui/shared/scenes/MyFavourScene.h"
#include "ui/shared/scenes/MyIndentDetailsScene.h"
#include "ui/shared/scenes/MyIndentTableScene.h"
#include "ui/shared/scenes/MyMessageTableScene.h"
#include "ui/shared/scenes/NetworkShopCarScene.h"
#include "ui/shared/scenes/OmbrelTableScene.h"
#include "ui/shared/scenes/ReportProductScene.h"
#include "ui/shared/scenes/SearchShopScene.h"
#include "ui/shared/scenes/ShopAfterServiceScene.h"
#include "ui/shared/scenes/SujectScene.h"
#include "ui/shared/scenes/TagDetailScene.h"
#include "ui/shared/scenes/WaitConsigneeScene.h"
#include "ui/shared/scenes/WaitJudgeScene.h"
#include "ui/shared/scenes/WaitPayScene.h"

#include "account/RPMyFavourViewController.h"
#include "cart/CartFixture.h"
#include "cart/RPShopViewController.h"
#include "checkout/RPProductListViewController.h"
#include "home/RPFirstTagSelectVC.h"
#include "home/RPHomeViewController.h"
#include "orders/OrderReplies.h"
#include "orders/RPAlreadyJudgeViewController.h"
#include "orders/RPLogisticsTableViewCell.h"
#include "orders/RPLoseShopViewController.h"
#include "orders/records/RPMyIndentEntity.h"
#include "product/RPProductDetailCommentViewController.h"
#include "reports/RPReportViewController.h"

#include "app/Scenes.h"

#include "support/CaseNames.h"
#include "support/StackedScreenFixture.h"
#include "support/ViewDescription.h"

using platform::Value;

namespace {

// A part of a row that is meant to reach into the row below it (a line joining one step to the next).
using JoinsNextRow = std::function<bool(const platform::View &row, const platform::View &part)>;

// A screen that lists records: how the store answers it with two or more, and how it is opened over
// `root`.
struct ListScreen {
    // Names the test instance and the screenshot taken of the screen.
    std::string name;
    // Runs before the screen opens, so the routes are in place for its first requests.
    std::function<void(TestStore &store)> answer;
    // The returned screen's view tree is where the lists are looked for; a null result fails the
    // test.
    std::function<std::shared_ptr<platform::ViewController>(platform::ViewController &root)> open;
    // Empty by default, in which case every part of every row must stay within its row.
    JoinsNextRow joinsNextRow = {};
};

// Lets gtest print a failing parameter by its name instead of as raw bytes.
void PrintTo(const ListScreen &screen, std::ostream *out) { *out << screen.name; }

template <class Scene>
std::function<std::shared_ptr<platform::ViewController>(platform::ViewController &)> scene(Scene inputs)
{
    // The inputs are captured by value, so each open pushes its own copy; false pushes without
    // animation.
    return [inputs](platform::ViewController &root) { return SceneOpener::push(root, inputs, false); };
}

// A screen that is no scene of its own, made and given what it shows by `prepare`.
template <class Screen>
std::function<std::shared_ptr<platform::ViewController>(platform::ViewController &)> pushed(
    std::function<void(Screen &)> prepare = {})
{
    // `prepare` runs before the push, so the screen has what it shows when it appears; `root` must
    // already sit in a navigation controller.
    return [prepare](platform::ViewController &root) -> std::shared_ptr<platform::ViewController> {
        auto screen = std::make_shared<Screen>();
        if (prepare) prepare(*screen);
        root.navigationController()->pushViewController(screen, false);
        return screen;
    };
}

// Hidden views and those with alpha below 0.01 count as unseen, and callers then skip their whole
// subtree.
bool shown(const platform::View &view) { return !view.isHidden() && view.alpha() >= 0.01; }

// Whether `view` draws nothing itself (a clear, borderless plain view or scroll view): only what it holds
// can show, and only where it holds it.
bool drawsNothingItself(const platform::View &view)
{
    // The typeid test matches plain views exactly, not their subclasses, while any ScrollView
    // subclass counts, tables and collections included; such views may extend past the row without
    // a fault, though their own parts are still walked.
    const bool bare =
        typeid(view) == typeid(platform::View) || dynamic_cast<const platform::ScrollView *>(&view);
    return bare && view.backgroundColor().alpha() == 0 && view.borderWidth() == 0;
}

// What is wrong with one row of `list` as the shopper sees it: a part that shows past the row, drawn
// over its neighbour and out of reach of a tap on it, or a button in sight that a tap at its centre
// does not reach. A part shows only within the views that clip it, the list's sides among them.
class RowCheck {
public:
    // m_inSight is the list's own bounds expressed in the row's coordinates, the part of the row
    // the list lets show.
    RowCheck(platform::Window &window, const platform::View &list, const platform::View &row,
             const JoinsNextRow &joinsNextRow)
        : m_window(window),
          m_row(row),
          m_joinsNextRow(joinsNextRow),
          m_inSight(list.convertRect(list.bounds(), &row))
    {
    }

    QStringList faults()
    {
        // The list clips its rows at its sides; above and below it, a row's part is only scrolled away.
        constexpr double kFar = 1e6;
        // The band is as wide as the list's visible area and a million points tall each way, so
        // only the list's horizontal clipping limits a part; a part far below the row is not
        // clipped away and still counts as reaching past it.
        const QRectF sides(m_inSight.left(), -kFar, m_inSight.width(), 2 * kFar);
        // The row itself is not checked, only what it holds, each starting with the list's side
        // clip.
        for (const auto &part : m_row.subviews()) walk(*part, sides);
        return m_faults;
    }

private:
    // `clip`: where the views around `part` let it show, in the row's coordinates.
    void walk(const platform::View &part, const QRectF &clip)
    {
        if (!shown(part)) return;
        // The part's bounds in row coordinates, cut to where its surroundings let it show; when
        // nothing of it shows, the return skips its inner parts too.
        const QRectF frame = part.convertRect(part.bounds(), &m_row).intersected(clip);
        if (frame.isEmpty()) return;
        // A hairline may end half a point past its row.
        constexpr double kSlack = 0.5;
        // The row's bounds grown by half a point on every side: a row 44 points tall accepts a
        // part whose frame runs from -0.5 to 44.5.
        QRectF room = m_row.bounds().adjusted(-kSlack, -kSlack, kSlack, kSlack);
        // A part that joins the next row may extend downward as far as it reaches; the top and
        // sides still bind it.
        if (m_joinsNextRow && m_joinsNextRow(m_row, part)) room.setBottom(frame.bottom());
        // Only a part that draws something can fault here; a bare container may overflow while its
        // contents are still checked one by one.
        if (!drawsNothingItself(part) && !room.contains(frame))
            m_faults << QStringLiteral("%1 reaches past its row").arg(describeView(&part));
        // The button's tap target is only what is left in sight, its clipped frame cut again to
        // the list's visible area.
        if (const auto *button = dynamic_cast<const platform::Button *>(&part))
            checkTap(*button, frame.intersected(m_inSight));
        // Inner parts are clipped by this part's frame only when it clips to its bounds; otherwise
        // they inherit the clip that applied to this part, so a non-clipping wrapper lets its
        // contents spill as far as its own surroundings allow.
        for (const auto &inner : part.subviews()) walk(*inner, part.clipsToBounds() ? frame : clip);
    }

    // `shownPart`: the part of the button in sight, in the row's coordinates.
    void checkTap(const platform::Button &button, const QRectF &shownPart)
    {
        // Disabled buttons and those ignoring touches are not expected to take taps.
        if (!button.isEnabled() || !button.isUserInteractionEnabled()) return;
        const QPointF centre = button.convertPoint(button.bounds().center(), &m_row);
        // A centre outside the shown part is scrolled off or clipped, so there is nothing to tap
        // there at this offset.
        if (!shownPart.contains(centre)) return;
        // The centre is hit-tested in window coordinates; the tap counts as reaching the button
        // when the hit view is the button or lies inside it, and a null hit is a fault too.
        const platform::View *hit = m_window.hitTest(m_row.convertToWindow(centre));
        if (!hit || !hit->isDescendantOf(&button))
            m_faults
                << QStringLiteral("%1 takes no tap: %2 does").arg(describeView(&button), describeView(hit));
    }

    platform::Window &m_window;
    const platform::View &m_row;
    // Held by reference, so a RowCheck must not outlive the function it was given; checkEveryRow
    // builds each one and reads its faults in the same statement.
    const JoinsNextRow &m_joinsNextRow;
    const QRectF m_inSight;  // what the list shows, in the row's coordinates
    QStringList m_faults;
};

// The fixture supplies the root screen, the test store and the window; the parameter is one entry
// of kScreens.
class ListRowsTest : public StackedScreenFixture, public ::testing::WithParamInterface<ListScreen> {
protected:
    void SetUp() override
    {
        StackedScreenFixture::SetUp();
        // Registered before any screen opens, so SceneOpener pushes the client's real screens for
        // each scene.
        registerScenes();
        auto &defaults = platform::UserDefaults::standard();
        // Both values are in the defaults before the screen opens and reads them.
        defaults.set(QStringLiteral("token"), QStringLiteral("tk"));
        defaults.set(QStringLiteral("userId"), QStringLiteral("9"));
    }

    // The lists shown in `view`'s tree, outermost first.
    static void collectLists(platform::View &view, std::vector<std::shared_ptr<platform::ScrollView>> &lists)
    {
        // Skipping an unseen view skips its subtree; a list is added before its inner views are
        // visited, so outer lists come first and nested lists are collected and checked on their
        // own as well.
        if (!shown(view)) return;
        if (dynamic_cast<platform::TableView *>(&view) || dynamic_cast<platform::CollectionView *>(&view))
            lists.push_back(std::static_pointer_cast<platform::ScrollView>(view.weak_from_this().lock()));
        for (const auto &inner : view.subviews()) collectLists(*inner, lists);
    }

    static std::vector<std::shared_ptr<platform::View>> rowsShown(platform::ScrollView &list)
    {
        // Any other kind of scroll view yields no rows.
        std::vector<std::shared_ptr<platform::View>> rows;
        if (auto *table = dynamic_cast<platform::TableView *>(&list)) {
            for (const auto &cell : table->visibleCells()) rows.push_back(cell);
        } else if (auto *grid = dynamic_cast<platform::CollectionView *>(&list)) {
            for (const auto &cell : grid->visibleCells()) rows.push_back(cell);
        }
        return rows;
    }

    // Checks every row of `list` once, a screenful at a time from its top to the end it has now, and
    // returns how many rows it has.
    int checkEveryRow(platform::ScrollView &list, const JoinsNextRow &joinsNextRow)
    {
        // The offset at which the content's top sits just under the top inset, for example -64 for
        // an inset of 64.
        const double top = -list.contentInset().top;
        // The offset that brings the content's end, plus the bottom inset, to the list's bottom;
        // the max makes a list shorter than its view give end == top, so it is checked at one
        // offset only.
        const double end =
            std::max(top, list.contentSize().height() + list.contentInset().bottom - list.height());
        // Rows are keyed by where they sit in the content, so a row seen at two offsets is checked
        // once, while a reused cell moved to a new place counts as a new row.
        std::set<std::pair<double, double>> checked;  // the rows' places in the list
        // Steps by one list height and clamps the last step to end: content 1000 tall in a
        // 600-point list with no insets gives offsets 0 and then 400.
        for (double y = top;; y = std::min(end, y + list.height())) {
            list.setContentOffset(QPointF(list.contentOffset().x(), y), false);
            // Laying out after each scroll makes the visible cells and their frames match the new
            // offset before they are read.
            window().layoutIfNeeded();
            for (const auto &row : rowsShown(list)) {
                if (!checked.insert({row->frame().x(), row->frame().y()}).second) continue;
                const QStringList faults = RowCheck(window(), list, *row, joinsNextRow).faults();
                EXPECT_TRUE(faults.isEmpty()) << describeView(row.get()).toStdString() << ":\n"
                                              << faults.join(QLatin1Char('\n')).toStdString();
            }
            // Stops only after the end offset itself has been checked and returns the number of
            // distinct row places seen.
            if (y >= end) return int(checked.size());
        }
    }
};

// A list screen of the client, opened on two or more records and walked from its top to its end: each
// row keeps its parts within itself (none drawn over the next row, none out of reach of a tap on it),
// and each button in sight takes a tap at its centre.
TEST_P(ListRowsTest, EveryRowHoldsItsPartsAndItsButtonsTakeTaps)
{
    const ListScreen &screen = GetParam();
    // The store's answers are set up before the screen opens and starts requesting.
    screen.answer(store);
    const auto opened = screen.open(*root);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(settle());
    // The clock moves three units so work the screen delayed also runs, and the second settle lets
    // whatever that started finish before the layout is inspected.
    advance(3);
    ASSERT_TRUE(settle());
    screenshot(QStringLiteral("ListRows-%1").arg(QString::fromStdString(screen.name)));

    std::vector<std::shared_ptr<platform::ScrollView>> lists;
    collectLists(*opened->view(), lists);
    int rows = 0;
    // Rows are summed across every list found, so the check below needs two rows in all, not two
    // in each list.
    for (const auto &list : lists) rows += checkEveryRow(*list, screen.joinsNextRow);
    EXPECT_GE(rows, 2) << "the store's records show as rows";
}

// Orders of the order lists, numbered from `first`, each in `orderType` with `pictures` products.
Value orders(int first, std::initializer_list<std::pair<qint64, int>> shapes)
{
    Value list = Value::Array{};
    int id = first;
    for (const auto &[orderType, pictures] : shapes) {
        Value pictureList = Value::Array{};
        // Empty picture addresses: the row lays out one picture slot per entry without loading
        // anything.
        for (int i = 0; i < pictures; ++i) pictureList.append(QString());
        list.append(Value::Object{
            {QStringLiteral("orderId"), id},
            {QStringLiteral("orderSn"), QStringLiteral("SN2026030200%1").arg(id, 4, 10, QLatin1Char('0'))},
            {QStringLiteral("orderType"), orderType},
            {QStringLiteral("typeName"), RPMyIndentEntity::typeNameFor(orderType)},
            {QStringLiteral("allPrice"), QStringLiteral("59.00")},
            {QStringLiteral("addressId"), 1},
            {QStringLiteral("payType"), 1},
            {QStringLiteral("title"), QStringLiteral("素野 纯棉宽松圆领短袖T恤 夏季新款男女同款")},
            {QStringLiteral("imageUrlArray"), pictureList},
            {QStringLiteral("tmsCode"), QStringLiteral("SF2655400100001")},
            {QStringLiteral("tmsComName"), QStringLiteral("顺丰速运")},
            {QStringLiteral("tmsSendTime"), qint64(1772413200000)},
            {QStringLiteral("createTime"), qint64(1772413200000)}});
        ++id;
    }
    return list;
}

std::function<void(TestStore &)> route(const QString &path, const Value &reply)
{
    // Path and reply are captured by value, so the function can be called after the arguments are
    // gone.
    return [path, reply](TestStore &store) { store.route(path, reply); };
}

Value listed(const Value &items, Value::Object more = {})
{
    // The items go under "result" next to any extra fields in `more`, and the whole object is
    // wrapped by orderreplies::success.
    more.emplace(QStringLiteral("result"), items);
    return orderreplies::success(more);
}

// The same product in every product list: a long title, so that a row that cuts or wraps it shows.
Value product(int id)
{
    // The id is appended to the title, so products of one list differ in title as well as in
    // productId.
    return Value::Object{
        {QStringLiteral("productId"), id},
        {QStringLiteral("title"), QStringLiteral("素野 纯棉宽松圆领短袖T恤 夏季新款 %1").arg(id)},
        {QStringLiteral("imageUrl"), QString()},
        {QStringLiteral("marketPrice"), QStringLiteral("59.00")},
        {QStringLiteral("basePrice"), QStringLiteral("118.00")},
        {QStringLiteral("flashPrice"), QStringLiteral("29.00")},
        {QStringLiteral("recommend"), QStringLiteral("经典版型不挑身材")},
        {QStringLiteral("praiseCount"), 36},
        {QStringLiteral("buyMax"), QStringLiteral("5")},
        {QStringLiteral("postPrice"), QStringLiteral("0.00")},
        {QStringLiteral("isFlash"), 0}};
}

Value products(int count)
{
    Value list = Value::Array{};
    // Product ids count up from 1001.
    for (int i = 0; i < count; ++i) list.append(product(1001 + i));
    return list;
}

Value comments(int count)
{
    Value list = Value::Array{};
    // Comments are numbered from 1, in both user id and name.
    for (int i = 1; i <= count; ++i)
        list.append(Value::Object{
            {QStringLiteral("userId"), i},
            {QStringLiteral("userName"), QStringLiteral("读者%1").arg(i)},
            {QStringLiteral("profileImageUrl"), QString()},
            {QStringLiteral("content"),
             QStringLiteral("第%1条评论：料子很舒服，洗了几次也没有变形，颜色和图片一样。").arg(i)},
            {QStringLiteral("level"), 5},
            {QStringLiteral("createTime"), qint64(1'700'000'000'000)}});
    return list;
}

Value afterSaleCase(int id, int isFinish)
{
    // `isFinish` lets one list mix finished and unfinished cases, as AfterSaleCases does with 0,
    // 1, 0.
    return Value::Object{
        {QStringLiteral("id"), id},
        {QStringLiteral("orderId"), QStringLiteral("o%1").arg(id)},
        {QStringLiteral("applySn"), QStringLiteral("SH2026030200%1").arg(id)},
        {QStringLiteral("title"), QStringLiteral("素野 纯棉宽松圆领短袖T恤 夏季新款男女同款")},
        {QStringLiteral("skuDesc"), QStringLiteral("颜色:白 尺码:M")},
        {QStringLiteral("stepName"), QStringLiteral("等待审核")},
        {QStringLiteral("createTime"), qint64(1772413200000)},
        {QStringLiteral("isFinish"), isFinish}};
}

Value message(int id, int type)
{
    // `type` lets one list mix kinds of message, as Messages does with 33, 22 and 1.
    return Value::Object{
        {QStringLiteral("id"), id},
        {QStringLiteral("type"), type},
        {QStringLiteral("soruceId"), QStringLiteral("s%1").arg(id)},
        {QStringLiteral("content"), QStringLiteral("您关注的日报有了新的评论，快去看看大家都说了些什么吧")},
        {QStringLiteral("screenName"), QStringLiteral("小梵同学")},
        {QStringLiteral("createTime"), qint64(1464400000000)},
        {QStringLiteral("profileImageUrl"), Value::null()}};
}

Value address(int id, bool isDefault)
{
    // Only `isDefault` varies, so Addresses has one default address and two others.
    return Value::Object{
        {QStringLiteral("addressId"), id},
        {QStringLiteral("userName"), QStringLiteral("王小梵")},
        {QStringLiteral("telephone"), QStringLiteral("13912345678")},
        {QStringLiteral("province"), QStringLiteral("浙江省")},
        {QStringLiteral("city"), QStringLiteral("杭州市")},
        {QStringLiteral("district"), QStringLiteral("西湖区")},
        {QStringLiteral("addresss"), QStringLiteral("文三路 90 号东部软件园科技大厦 3 号楼 1201 室")},
        {QStringLiteral("isDefault"), isDefault ? 1 : 0}};
}

Value report(int id)
{
    // `type` alternates with the id: odd ids give 1, even ids 0.
    return Value::Object{
        {QStringLiteral("dailyId"), id},
        {QStringLiteral("bgImg"), QString()},
        {QStringLiteral("title"), QStringLiteral("日报 %1：编辑部私藏的夏日好物清单").arg(id)},
        {QStringLiteral("upTime"), qint64(1'700'000'000'000)},
        {QStringLiteral("type"), id % 2},
        {QStringLiteral("isPraise"), 0},
        {QStringLiteral("praiseCount"), 9}};
}

std::function<void(TestStore &)> likedLists()
{
    // Both favourite lists are answered, so either tab of the favourites screen has records to
    // show.
    return [](TestStore &store) {
        store.route(QStringLiteral("/praiseProducts/v3"), listed(products(3)));
        store.route(QStringLiteral("/praiseNews"), listed(Value::Array{report(1), report(2), report(3)}));
    };
}

Value catalog(int id, const char *name)
{
    return Value::Object{{QStringLiteral("catalogId"), id},
                         {QStringLiteral("catalogName"), QString::fromUtf8(name)},
                         {QStringLiteral("imageUrl"), Value::null()}};
}

// One piece of `product` in white, as the device cart and a confirmation keep it.
std::shared_ptr<RPProductDetailEntity> whitePiece(int productId)
{
    auto line = std::make_shared<RPProductDetailEntity>();
    // Starts from the shared product record, then adds a count of one and a single chosen
    // property.
    line->initWithDictionary(product(productId));
    line->buyNum = QStringLiteral("1");
    auto property = std::make_shared<RPProductDetailSkuEntity>();
    property->proName = QStringLiteral("颜色");
    property->selectdValueName = QStringLiteral("白");
    line->pros.push_back(property);
    return line;
}

Value flashProducts(int count)
{
    const Value list = products(count);
    Value sale = Value::Array{};
    for (Value item : list.array()) {
        // Every item ends at 4,600,000, later than the currentTime of 1,000,000 that the flash
        // replies built here carry.
        item.insert(QStringLiteral("flashEndTime"), qint64(1'000'000 + 3'600'000));
        sale.append(item);
    }
    return sale;
}

Value tags(int count)
{
    Value list = Value::Array{};
    // `isSelect` alternates, so odd tags start chosen and even ones not.
    for (int id = 1; id <= count; ++id)
        list.append(Value::Object{{QStringLiteral("tagId"), id},
                                  {QStringLiteral("tag"), QStringLiteral("标签%1").arg(id)},
                                  {QStringLiteral("imageUrl"), QString()},
                                  {QStringLiteral("isDeleted"), 0},
                                  {QStringLiteral("isSelect"), id % 2},
                                  {QStringLiteral("tagColor"), QStringLiteral("#ff0000")}});
    return list;
}

Value themeStory()
{
    return Value::Object{{QStringLiteral("title"), QStringLiteral("春日出游穿搭")},
                         {QStringLiteral("description"), QStringLiteral("春暖花开，正是出门的好时候。")},
                         {QStringLiteral("recommend"), QStringLiteral("春日出游穿搭的口号")},
                         {QStringLiteral("imageUrlBig"), QString()}};
}

Value theme(int id)
{
    return Value::Object{{QStringLiteral("title"), QStringLiteral("主题 %1").arg(id)},
                         {QStringLiteral("recommend"), QStringLiteral("好物推荐")},
                         {QStringLiteral("themeId"), id},
                         {QStringLiteral("imageUrl"), QString()},
                         {QStringLiteral("productList"), products(3)}};
}

// The home feed with a bit of everything it shows: a banner, catalogs, a flash sale, themes, price
// zones and recommended products.
Value homeFeed()
{
    // The same flash products that flashProducts gives, with its end time past the feed's
    // currentTime.
    Value sale = flashProducts(2);
    return orderreplies::success(Value::Object{
        {QStringLiteral("ISACTITY"), 0},
        {QStringLiteral("bannerList"),
         Value::Array{Value::Object{{QStringLiteral("type"), 2}, {QStringLiteral("isDeleted"), 0}},
                      Value::Object{{QStringLiteral("type"), 1}, {QStringLiteral("isDeleted"), 0}}}},
        {QStringLiteral("catalogList"), Value::Array{catalog(101, "服饰"), catalog(102, "美妆")}},
        {QStringLiteral("freshProductTitle"), QStringLiteral("限时闪购")},
        {QStringLiteral("freshProductRecommend"), QStringLiteral("每天十点准时开抢")},
        {QStringLiteral("currentTime"), qint64(1'000'000)},
        {QStringLiteral("freshProduct"), sale},
        {QStringLiteral("recomThList"), Value::Array{theme(1), theme(2)}},
        {QStringLiteral("thPriceList"), Value::Array{theme(51), theme(52), theme(53)}},
        {QStringLiteral("productList"), products(6)}});
}

// Lines of an order being confirmed.
std::vector<PurchaseLine> purchaseLines(int count)
{
    std::vector<PurchaseLine> lines;
    for (int i = 0; i < count; ++i) {
        // Each line comes from a white piece of products 1001 onward, with counts 1, 2, 3 and so
        // on.
        PurchaseLine line = PurchaseLine::ofProduct(*whitePiece(1001 + i));
        line.skuDesc = QStringLiteral("颜色:白 尺码:M");
        line.count = i + 1;
        lines.push_back(line);
    }
    return lines;
}

// One test instance per entry; each entry's answer and open are independent of the others.
const ListScreen kScreens[] = {
    {"AllOrders",
     route(QStringLiteral("/order/list"), listed(orders(1, {{0, 1}, {1, 2}, {2, 1}, {3, 4}, {6, 1}}))),
     scene(MyIndentTableScene{})},
    {"AwaitingPayment",
     route(QStringLiteral("/order/list/wpay"),
           listed(orders(1, {{0, 1}, {0, 2}, {0, 5}}), {{QStringLiteral("loseOrderCounts"), 2}})),
     scene(WaitPayScene{})},
    {"InvalidOrders", route(QStringLiteral("/order/list/lose"), listed(orders(1, {{6, 1}, {67, 2}, {6, 4}}))),
     pushed<RPLoseShopViewController>()},
    {"AwaitingReceipt", route(QStringLiteral("/order/list/wait"), listed(orders(1, {{1, 1}, {1, 3}}))),
     scene(WaitConsigneeScene{})},
    {"AwaitingReview",
     route(QStringLiteral("/order/list/wcom/ios"),
           listed(Value::Array{Value::Array{orderreplies::line(1001, QStringLiteral("59.00")),
                                            orderreplies::line(1002, QStringLiteral("19.90"))},
                               Value::Array{orderreplies::line(1003, QStringLiteral("9.90"))}})),
     scene(WaitJudgeScene{})},
    {"Reviewed",
     route(QStringLiteral("/order/list/hcom/ios"),
           listed(Value::Array{Value::Array{orderreplies::line(1001, QStringLiteral("59.00"))},
                               Value::Array{orderreplies::line(1002, QStringLiteral("19.90")),
                                            orderreplies::line(1003, QStringLiteral("9.90"))}})),
     pushed<RPAlreadyJudgeViewController>()},
    {"ParcelTrace", route(QStringLiteral("/order/wuliu"), orderreplies::trace(4)),
     scene(LogisticsTableScene{QStringLiteral("7")}),
     [](const platform::View &row, const platform::View &part) {
         // In the parcel trace, a step cell's vertical line may run into the row below; every
         // other part of every row stays within its own.
         const auto *step = dynamic_cast<const RPLogisticsTableViewCell *>(&row);
         return step && &part == step->verticalLine.get();
     }},
    {"OrderLines",
     [](TestStore &store) {
         // The order detail screen also asks for the postage and the parcel trace, so all three
         // are answered.
         store.route(QStringLiteral("/order/detail"),
                     orderreplies::detail(1, Value::Array{orderreplies::line(1001, QStringLiteral("59.00"), 2),
                                                          orderreplies::line(1002, QStringLiteral("19.90"))}));
         store.route(QStringLiteral("/order/postprice"),
                     listed(Value::Array{Value::Object{{QStringLiteral("postPrice"), QStringLiteral("8.00")}}}));
         store.route(QStringLiteral("/order/wuliu"), orderreplies::trace(2));
     },
     scene(MyIndentDetailsScene{QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("SN20260302000007"),
                                /*preView=*/{}})},
    {"ClaimableLines", [](TestStore &) {},
     scene(OmbrelTableScene{
         {std::make_shared<RPIndentDetailsEntity>(RPIndentDetailsEntity::indentDetailsModelWithDic(
              orderreplies::line(1001, QStringLiteral("59.00"), 2))),
          std::make_shared<RPIndentDetailsEntity>(RPIndentDetailsEntity::indentDetailsModelWithDic(
              orderreplies::line(1002, QStringLiteral("19.90"))))},
         QStringLiteral("13800138000")})},
    {"AfterSaleCases",
     route(QStringLiteral("/payback/list"),
           listed(Value::Array{afterSaleCase(1, 0), afterSaleCase(2, 1), afterSaleCase(3, 0)})),
     scene(ShopAfterServiceScene{})},
    {"Messages",
     route(QStringLiteral("/listNotice"), listed(Value::Array{message(1, 33), message(2, 22), message(3, 1)})),
     scene(MyMessageTableScene{})},
    {"Addresses",
     route(QStringLiteral("/order/address/list"),
           listed(Value::Array{address(7, true), address(8, false), address(9, false)})),
     scene(AdressListScene{})},
    {"LikedProducts", likedLists(), scene(MyFavourScene{})},
    {"LikedReports", likedLists(),
     [](platform::ViewController &root) {
         // The push must return the favourites screen, since its right button is tapped without
         // checking the cast.
         const auto opened = SceneOpener::push(root, MyFavourScene{}, false);
         const auto favourites = std::dynamic_pointer_cast<RPMyFavourViewController>(opened);
         // The tap switches the favourites screen to its second list before the rows are checked.
         favourites->view()->window()->tap(favourites->rightBtn.get());
         return opened;
     }},
    {"Reports",
     route(QStringLiteral("/news/list/ios"), listed(Value::Array{Value::Array{report(1), report(2)},
                                                                  Value::Array{report(3)}})),
     pushed<RPReportViewController>()},
    {"ReportComments",
     route(QStringLiteral("/news/Comment/list"), listed(comments(4), {{QStringLiteral("totalCount"), 4}})),
     scene(CommentScene{QStringLiteral("501")})},
    {"ReportProducts",
     [](TestStore &store) {
         // The report detail carries its products and newest comments alongside the report itself.
         store.route(
             QStringLiteral("/news/detail"),
             listed(Value::Array{Value::Object{{QStringLiteral("bgImg"), QString()},
                                               {QStringLiteral("title"), QStringLiteral("编辑部私藏清单")},
                                               {QStringLiteral("content"), QString()},
                                               {QStringLiteral("dailyId"), 88},
                                               {QStringLiteral("praiseCount"), 5},
                                               {QStringLiteral("isPraise"), 0},
                                               {QStringLiteral("createTime"), qint64(1'700'000'000'000)}}},
                    {{QStringLiteral("productList"), products(3)}, {QStringLiteral("newCommentList"), comments(2)}}));
         // The comment list is answered too, with the same two comments and a matching total.
         store.route(QStringLiteral("/news/Comment/list"),
                     listed(comments(2), {{QStringLiteral("totalCount"), 2}}));
     },
     scene(ReportProductScene{QStringLiteral("88")})},
    {"ProductReviews", route(QStringLiteral("/product/comment/v3"), listed(comments(3))),
     pushed<RPProductDetailCommentViewController>(
         [](RPProductDetailCommentViewController &page) { page.setProductId(QStringLiteral("1001")); })},
    {"SearchResults", route(QStringLiteral("/product/search"), listed(products(5))),
     scene(HotShopListScene{QStringLiteral("T恤")})},
    {"CatalogProducts", route(QStringLiteral("/catalog/product"), listed(products(5))),
     scene(HotShopListScene{QStringLiteral("上衣"), /*requestState=*/true, QStringLiteral("1011")})},
    {"Catalogs",
     [](TestStore &store) {
         // Top-level catalogs, their subcatalogs, and an empty tag search are all answered, since
         // the search screen asks for each.
         store.route(QStringLiteral("/catalog1"), listed(Value::Array{catalog(101, "服饰"), catalog(102, "美妆"),
                                                                      catalog(103, "家居")}));
         store.route(QStringLiteral("/catalog2"), listed(Value::Array{catalog(1011, "上衣"),
                                                                      catalog(1012, "裙装"),
                                                                      catalog(1013, "裤装")}));
         store.route(QStringLiteral("/product/search/tag"), listed(Value::Array{}));
     },
     scene(SearchShopScene{})},
    {"ServerCart",
     route(QStringLiteral("/cart/order/list"),
           cartfixture::cartReply({cartfixture::line({"1001", 0, 0, "1", 2}), cartfixture::line({"1002", 0, 0, "0"}),
                                   cartfixture::line({"1003", 0, 1}), cartfixture::line({"1004", 1, 0}),
                                   cartfixture::line({"1005", 2, 0})})),
     scene(NetworkShopCarScene{0})},
    {"DeviceCart",
     [](TestStore &store) {
         // The cart file is written into the data folder of the current settings, where the cart
         // screen reads it.
         const QString folder = platform::Settings::current().dataFolder;
         CartFile::createTables(folder);
         CartFile::save(folder, {whitePiece(1001), whitePiece(1002), whitePiece(1003)});
         // A dbIndex of "1" goes into the defaults together with the saved cart.
         platform::UserDefaults::standard().set(QStringLiteral("dbIndex"), QStringLiteral("1"));
         // The cart screen also asks the store for its current time.
         store.route(QStringLiteral("/user/cutime"), orderreplies::success(Value::Object{
                                                         {QStringLiteral("currentTime"), qint64(1'700'000'000'000)}}));
     },
     pushed<RPShopViewController>()},
    {"FlashSale",
     route(QStringLiteral("/fresh/product/v4"),
           orderreplies::success(Value::Object{{QStringLiteral("currentTime"), qint64(1'000'000)},
                                               {QStringLiteral("freshProduct"), flashProducts(3)},
                                               {QStringLiteral("freshProductImageUrl"), QString()},
                                               {QStringLiteral("freshProductRecommend"), QStringLiteral("每日精选 低至五折")},
                                               {QStringLiteral("salesCounts"), 2318},
                                               {QStringLiteral("freshProductDescription"), QStringLiteral("每天十点准时开抢")}})),
     scene(HomeFreshScene{})},
    {"InterestTags", route(QStringLiteral("/tag/list"), listed(tags(6))), scene(HomeSelecteScene{true})},
    {"FirstTagChoice", route(QStringLiteral("/tag/list"), listed(tags(6))), pushed<RPFirstTagSelectVC>()},
    {"HotProducts", route(QStringLiteral("/index/product/p"), listed(products(5))),
     scene(HomeHotNormalProductsScene{})},
    {"TagProducts",
     route(QStringLiteral("/catalog/product"),
           listed(products(5), {{QStringLiteral("catalogName"), QStringLiteral("上衣")},
                                {QStringLiteral("recommend"), QStringLiteral("上衣精选")},
                                {QStringLiteral("imageUrl"), QString()},
                                {QStringLiteral("imageUrlBig"), QString()}})),
     scene(TagDetailScene{QStringLiteral("3")})},
    {"ThemeProducts",
     [](TestStore &store) {
         // Built directly with status 0 instead of through listed, since the theme story, sales
         // count and product list all sit at the top level.
         store.route(QStringLiteral("/theme/detail"),
                     Value::Object{{QStringLiteral("status"), 0},
                                   {QStringLiteral("result"), Value::Array{themeStory()}},
                                   {QStringLiteral("salesCounts"), 1264},
                                   {QStringLiteral("productList"), products(5)}});
     },
     scene(SujectScene{QStringLiteral("201"), /*isHeadView=*/true})},
    {"HomeFeed",
     [](TestStore &store) {
         store.route(QStringLiteral("/home/v4"), homeFeed());
         // No recommended products, while /fresh/product gets the whole home feed as its reply.
         store.route(QStringLiteral("/recom/product"), listed(Value::Array{}));
         store.route(QStringLiteral("/fresh/product"), homeFeed());
     },
     pushed<RPHomeViewController>()},
    {"CheckoutLines", [](TestStore &) {},
     pushed<RPProductListViewController>(
         [](RPProductListViewController &list) { list.productArray = purchaseLines(3); })},
};

// Each instance takes its name from its kScreens entry, and gtest requires those names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ListScreens, ListRowsTest, ::testing::ValuesIn(kScreens), NameFromField());

}  // namespace
