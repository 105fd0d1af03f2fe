/*
 * Tests the address list, the add form, the form's area cell and the area sheet against the
 * fixture's test store. SetUp routes list, delete, adddefault and add to succeed and logs in as
 * token tk, user 9. The list is opened over the root through SceneOpener with an optional
 * Receiver, which records what the list hands and tells it. The form is pushed directly, and its
 * rows are reached by index: 0 name, 1 phone, 2 area, 3 street. Area data comes from smallAreas or
 * the shipped list, and the tests compare field texts, the form's params, delegate reports and
 * store request bodies.
 */
#include "account/RPAddressAddTableViewController.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include "ui/shared/AddressPickReceiver.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RPAddressListEntity.h"
#include "ui/shared/scenes/AdressListScene.h"

#include "account/AccountFixture.h"
#include "account/AreaList.h"
#include "account/RPAdressAddAddressTableViewCell.h"
#include "account/RPAdressListTableViewCell.h"
#include "account/RPAdressListViewController.h"
#include "account/RPInfoPickerViewController.h"

#include "support/WholePicker.h"

using platform::IndexPath;
using platform::Value;

namespace {

// One address in the list reply. The id is a number here, yet the tests read the entity's
// addressId as a string such as "8". isDefault 1 gives the row the default title on its button.
Value item(int id, const char *name, bool isDefault)
{
    return Value::Object{{QStringLiteral("addressId"), id},
                         {QStringLiteral("userName"), QString::fromUtf8(name)},
                         {QStringLiteral("telephone"), QStringLiteral("13912345678")},
                         {QStringLiteral("province"), QStringLiteral("浙江省")},
                         {QStringLiteral("city"), QStringLiteral("杭州市")},
                         {QStringLiteral("district"), QStringLiteral("西湖区")},
                         {QStringLiteral("addresss"), QStringLiteral("文三路1号")},
                         {QStringLiteral("isDefault"), isDefault ? 1 : 0}};
}

// A success envelope with status 0. Routes whose reply body is not read use the empty default
// result.
Value ok(const Value &result = Value())
{
    return Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), result}};
}

// An order confirmation as the address list sees it: what it was handed and told.
class Receiver : public AddressPickReceiver {
public:
    // Keeps the handed entity so a test can check its addressId and isSelect.
    void setEntity(const std::shared_ptr<RPAddressListEntity> &address) override { entity = address; }
    void setIsRequset(bool value) override { isRequset = value; }
    void reloadAddressTable() override { ++reloads; }
    void addressDeleted(const QString &addressId) override
    {
        // Clears the held address only when the deleted id matches, so deleting another row leaves
        // it in place.
        if (entity && entity->addressId == addressId) entity.reset();
    }

    std::shared_ptr<RPAddressListEntity> entity;
    // Empty until the list calls setIsRequset, so a test can tell "never told" apart from false.
    std::optional<bool> isRequset;
    // Each pick and each plain back from the list adds one.
    int reloads = 0;
};

// A small area list: a province of two cities, one without districts, and a municipality.
std::vector<AreaList::Province> smallAreas()
{
    // Index layout the tests rely on: province 0 has city 0 with districts 0 and 1, and city 1
    // with none. Province 1 has one city and one district, each with the same name as the
    // province.
    return {{QStringLiteral("浙江省"),
             {{QStringLiteral("杭州市"), {QStringLiteral("西湖区"), QStringLiteral("滨江区")}},
              {QStringLiteral("舟山市"), {}}}},
            {QStringLiteral("北京市"), {{QStringLiteral("北京市"), {QStringLiteral("北京市")}}}}};
}

class AddressScreensTest : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        RPAdressListViewController::registerScene();
        RPAddressAddTableViewController::registerScene();
        logIn();
        // Id 7 is the default and id 8 is not; list rows 0 and 1 follow this order.
        store.route(QStringLiteral("/order/address/list"),
                    ok(Value::Array{item(7, "甲", true), item(8, "乙", false)}));
        for (const char *path : {"/order/address/delete", "/order/address/adddefault", "/order/address/add"})
            store.route(QString::fromLatin1(path), ok());
    }

    // Pushes the list over the root without animation, waits for the list request's reply and lets
    // the push settle, so the returned list already holds its rows. A null taker opens the list
    // with no receiver.
    std::shared_ptr<RPAdressListViewController> openList(const std::shared_ptr<Receiver> &taker = nullptr)
    {
        receiver = taker;
        const auto list = std::dynamic_pointer_cast<RPAdressListViewController>(
            SceneOpener::push(*root, AdressListScene{taker}, false));
        window().layoutIfNeeded();
        // EXPECT, not ASSERT, because gtest's fatal assertions need a void function and this one
        // returns the list.
        EXPECT_TRUE(waitForReplies());
        settle();
        return list;
    }

    // The cast is unchecked: the row must hold a list cell.
    std::shared_ptr<RPAdressListTableViewCell> row(RPAdressListViewController &list, int index)
    {
        return std::static_pointer_cast<RPAdressListTableViewCell>(
            list.tableView->cellForRow(IndexPath{0, index}));
    }

    // Builds the form in code and pushes it without animation. The layout pass makes its table
    // rows reachable through cellForRow.
    std::shared_ptr<RPAddressAddTableViewController> openForm()
    {
        const auto form = std::make_shared<RPAddressAddTableViewController>();
        navigation->pushViewController(form, false);
        window().layoutIfNeeded();
        return form;
    }

    static RPAdressAddAddressTableViewCell &areaRow(RPAddressAddTableViewController &form)
    {
        return *std::static_pointer_cast<RPAdressAddAddressTableViewCell>(
            form.tableView->cellForRow(IndexPath{0, 2}));
    }

    // All four form rows, the area row included, are used through RPAdressAddBaseTableViewCell's
    // textField. The cast is unchecked and the result is dereferenced, so the row must exist.
    static platform::TextField &field(RPAddressAddTableViewController &form, int index)
    {
        return *std::static_pointer_cast<RPAdressAddBaseTableViewCell>(
                    form.tableView->cellForRow(IndexPath{0, index}))
                    ->textField;
    }

    std::shared_ptr<Receiver> receiver;
};

TEST_F(AddressScreensTest, APickIsHandedToTheReceiverAndTheListCloses)
{
    const auto taker = std::make_shared<Receiver>();
    const auto list = openList(taker);
    // Both routed addresses become rows.
    ASSERT_EQ(list->tableView->numberOfRows(0), 2);
    EXPECT_EQ(row(*list, 0)->addressBtn->currentTitle(), "默认地址");
    EXPECT_EQ(row(*list, 1)->addressBtn->currentTitle(), "设置为默认地址");
    EXPECT_EQ(row(*list, 1)->addressDetailLbl->text(), "浙江省杭州市西湖区文三路1号");

    // Row 1 is id 8. The tap hands its entity to the receiver marked selected, unmarks row 0, sets
    // isRequset true, reloads the receiver's table once and pops back to the root.
    ASSERT_TRUE(tap(row(*list, 1).get()));
    ASSERT_TRUE(taker->entity);
    EXPECT_EQ(taker->entity->addressId, "8");
    EXPECT_EQ(taker->entity->isSelect, "1");
    EXPECT_EQ(list->addressContents[0]->isSelect, "0");
    EXPECT_EQ(taker->isRequset, true);
    EXPECT_EQ(taker->reloads, 1);
    settle();
    EXPECT_EQ(top(), root);

    // Back without a pick: the receiver's table reloads, its address and flag stay.
    openList(taker);
    // leftItem here is the back button of the list openList just pushed.
    ASSERT_TRUE(tap(top()->sharedAs<RPBaseViewController>()->leftItem.get()));
    settle();
    // The back adds the second reload, while the entity and flag from the earlier pick stay.
    EXPECT_EQ(taker->reloads, 2);
    EXPECT_EQ(taker->entity->addressId, "8");
    EXPECT_EQ(taker->isRequset, true);

    // Without a receiver a tap only marks the row and closes the list.
    const auto book = openList();
    ASSERT_TRUE(tap(row(*book, 0).get()));
    settle();
    EXPECT_EQ(top(), root);
    EXPECT_EQ(book->addressContents[0]->isSelect, "1");
}

TEST_F(AddressScreensTest, DefaultAndDeleteAskTheStoreAndTellTheReceiver)
{
    const auto taker = std::make_shared<Receiver>();
    // The receiver holds id 8, so the later delete of row 1 must clear it.
    taker->entity = std::make_shared<RPAddressListEntity>();
    taker->entity->addressId = QStringLiteral("8");
    const auto list = openList(taker);

    // Row 0 is id 7, already the default, yet the adddefault request is still sent with its id.
    ASSERT_TRUE(tap(row(*list, 0)->addressBtn.get())) << "already the default: asked again";
    // Two list requests in all, the first from openList, show that the list refetches after
    // setting a default.
    ASSERT_TRUE(waitForRequests(QStringLiteral("/order/address/list"), 2));
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(*store.lastRequest(QStringLiteral("/order/address/adddefault")).json,
              Value(Value::Object{{QStringLiteral("token"), QStringLiteral("tk")},
                                  {QStringLiteral("userId"), QStringLiteral("9")},
                                  {QStringLiteral("addressId"), QStringLiteral("7")}}));
    EXPECT_EQ(taker->isRequset, false) << "fetches the default again when it shows";

    settle();
    ASSERT_TRUE(tap(row(*list, 1)->deleteBtn.get()));
    // A third list request follows the successful delete.
    ASSERT_TRUE(waitForRequests(QStringLiteral("/order/address/list"), 3));
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ((*store.lastRequest(QStringLiteral("/order/address/delete")).json)[QStringLiteral("addressId")],
              Value("8"));
    EXPECT_FALSE(taker->entity) << "the address it held is gone";

    // From here the delete is refused with status 1, and its errorInfo text is the message the
    // alert must show.
    store.route(QStringLiteral("/order/address/delete"),
                Value::Object{{QStringLiteral("status"), 1},
                              {QStringLiteral("errorInfo"), QStringLiteral("地址不存在")}});
    settle();
    ASSERT_TRUE(tap(row(*list, 1)->deleteBtn.get()));
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("地址不存在")});
    // The refused delete leaves both rows.
    EXPECT_EQ(list->tableView->numberOfRows(0), 2);
}

TEST_F(AddressScreensTest, TheFormChecksItsFieldsInTurn)
{
    struct Case {
        const char *name;
        const char *userName;
        const char *phone;
        bool areaPicked;
        const char *street;
        const char *message;  // nullptr: sent
    };
    // Each case breaks one field, in the order the form checks them, so only that field's message
    // appears. The last case has eleven characters with a letter, and the form sends it.
    const Case cases[] = {
        {"no name", "", "13912345678", true, "文三路", "请填写姓名"},
        {"no number", "甲", "", true, "文三路", "请填写手机号"},
        {"ten digits", "甲", "1391234567", true, "文三路", "请填写正确的11位手机号"},
        {"no area: the parcel would go to a street alone", "甲", "13912345678", false, "文三路",
         "请选择省市区"},
        {"no street", "甲", "13912345678", true, "", "请填写详细地址"},
        {"eleven characters that are not all digits", "甲", "1391234567x", true, "文三路", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new form pushed on the root.
        navigation->popToRootViewController(false);
        const auto form = openForm();
        // Counts earlier add requests so a sent case waits for exactly one more.
        const int before = int(store.requests(QStringLiteral("/order/address/add")).size());
        const auto areaRow = std::make_shared<RPAdressAddAddressTableViewCell>(smallAreas());
        // Attached to the form so its picks write into the form's params.
        areaRow->attach(form);
        // Row 0 of column 0 cascades to city 0 and district 0, giving 浙江省 杭州市 西湖区 as sent in the
        // request below.
        if (c.areaPicked) areaRow->pickView->settleOnRow(0, 0);
        // Row 2, the area row, has no text and is skipped by the loop.
        const char *texts[] = {c.userName, c.phone, nullptr, c.street};
        for (int i : {0, 1, 3}) {
            field(*form, i).becomeFirstResponder();
            type(field(*form, i), QString::fromUtf8(texts[i]));
        }
        // The street is still being typed when "完成" is tapped.
        ASSERT_TRUE(tap(form->rightItem.get()));
        // An alert ends the case: the message and the title are checked, the alert is closed and
        // the next case starts.
        if (c.message) {
            ASSERT_EQ(alertMessages(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(platform::AlertView::visibleAlerts().front()->title(), "提示");
            closeAlerts();
            continue;
        }
        ASSERT_TRUE(waitForRequests(QStringLiteral("/order/address/add"), before + 1));
        ASSERT_TRUE(waitForReplies());
        // The phone is sent under both mobilephone and telephone, and isDefault is the string "1".
        EXPECT_EQ(*store.lastRequest(QStringLiteral("/order/address/add")).json,
                  Value(Value::Object{{QStringLiteral("token"), QStringLiteral("tk")},
                                      {QStringLiteral("userId"), QStringLiteral("9")},
                                      {QStringLiteral("userName"), QStringLiteral("甲")},
                                      {QStringLiteral("mobilephone"), QStringLiteral("1391234567x")},
                                      {QStringLiteral("telephone"), QStringLiteral("1391234567x")},
                                      {QStringLiteral("province"), QStringLiteral("浙江省")},
                                      {QStringLiteral("city"), QStringLiteral("杭州市")},
                                      {QStringLiteral("district"), QStringLiteral("西湖区")},
                                      {QStringLiteral("addresss"), QStringLiteral("文三路")},
                                      {QStringLiteral("isDefault"), QStringLiteral("1")}}));
        EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("地址添加成功")});
        // Confirming the success alert pops the form back to the root.
        ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
        settle();
        EXPECT_EQ(top(), root);
    }

    // A refusal keeps the form and what was typed.
    store.route(QStringLiteral("/order/address/add"), Value::Object{{QStringLiteral("status"), 1}});
    const auto form = openForm();
    const auto areaRow = std::make_shared<RPAdressAddAddressTableViewCell>(smallAreas());
    areaRow->attach(form);
    areaRow->pickView->settleOnRow(0, 0);
    for (int i : {0, 1, 3}) {
        field(*form, i).becomeFirstResponder();
        // Name and street both get the same text, and the phone gets eleven digits.
        type(field(*form, i), i == 1 ? QStringLiteral("13912345678") : QStringLiteral("甲"));
    }
    ASSERT_TRUE(tap(form->rightItem.get()));
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("添加失败请稍候再试")});
    EXPECT_EQ(top(), form);
    EXPECT_EQ(field(*form, 0).text(), "甲");
}

TEST_F(AddressScreensTest, ATextRowKeepsFiftyCharactersOfAPaste)
{
    const auto form = openForm();
    platform::TextField &street = field(*form, 3);
    street.becomeFirstResponder();
    // insertText reports false for the 60-character paste, and the field keeps 50 of its
    // characters.
    EXPECT_FALSE(street.insertText(QString(60, QLatin1Char('x'))));
    EXPECT_EQ(street.text(), QString(50, QLatin1Char('x')));
}

TEST_F(AddressScreensTest, TheAreaPickerCascadesAndWritesEveryChoice)
{
    const auto form = openForm();
    auto areaRow = std::make_shared<RPAdressAddAddressTableViewCell>(smallAreas());
    areaRow->attach(form);
    platform::PickerView &picker = *areaRow->pickView;
    // Before any choice the cell's state and district already show province 0 and its first
    // district, while params are still empty.
    EXPECT_EQ(areaRow->state, "浙江省");
    EXPECT_EQ(areaRow->district, "西湖区");
    EXPECT_EQ(form->params[QStringLiteral("province")], Value("")) << "nothing written before a choice";

    struct Step {
        const char *name;
        int column;
        int row;
        const char *shown;
    };
    // Each step turns one column. shown is the field text, split on spaces into the expected
    // province, city and district params. A city without districts leaves a trailing space and an
    // empty district.
    const Step steps[] = {
        {"a district", 2, 1, "浙江省 杭州市 滨江区"},
        {"a city without districts", 1, 1, "浙江省 舟山市 "},
        {"another province", 0, 1, "北京市 北京市 北京市"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        picker.settleOnRow(step.row, step.column);
        EXPECT_EQ(areaRow->textField->text(), QString::fromUtf8(step.shown));
        const QStringList parts = QString::fromUtf8(step.shown).split(QLatin1Char(' '));
        EXPECT_EQ(form->params[QStringLiteral("province")], Value(parts[0]));
        EXPECT_EQ(form->params[QStringLiteral("city")], Value(parts[1]));
        EXPECT_EQ(form->params[QStringLiteral("district")], Value(parts[2]));
        // Columns right of the turned one go back to row 0. The exception is a district column
        // with no rows, which reports -1: turning column 1 to 舟山市 leaves column 2 at -1.
        for (int later = step.column + 1; later < 3; ++later)
            EXPECT_EQ(picker.selectedRow(later), later == 2 && step.column == 1 ? -1 : 0);
    }

    // An empty list: empty columns, empty texts, no crash.
    auto empty = std::make_shared<RPAdressAddAddressTableViewCell>(std::vector<AreaList::Province>{});
    empty->attach(form);
    EXPECT_EQ(empty->pickView->numberOfRows(0), 0);
    EXPECT_EQ(empty->state, "");
}

TEST_F(AddressScreensTest, TheAreaListFileAndTheAreaSheetsNames)
{
    // The bundled list holds more than 30 provinces.
    EXPECT_GT(AreaList::shipped().size(), 30u) << "the shipped list";
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("areas.json"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Valid JSON that is not a province list, so load gives an empty result, as it does for a
    // missing file.
    file.write("{\"state\": 1}");
    file.close();
    EXPECT_TRUE(AreaList::load(broken).empty());
    EXPECT_TRUE(AreaList::load(dir.filePath(QStringLiteral("none.json"))).empty());

    struct Case {
        const char *name;
        int province;
        int city;
        int district;
        const char *reported;
    };
    // The sheet reports three parts through its delegate. A city or district that repeats the name
    // before it comes out empty, so province 1 gives 北京市||. A city with no districts gives an
    // empty third part.
    const Case cases[] = {
        {"all three differ", 0, 0, 1, "浙江省|杭州市|滨江区"},
        {"a city without districts", 0, 1, 0, "浙江省|舟山市|"},
        {"all three the same", 1, 0, 0, "北京市||"},
    };
    struct Delegate : RPInfoPickerViewControllerDelegate {
        void pickerDidSelectedWithProstr(const QString &p, const QString &c, const QString &a) override
        {
            reported = p + "|" + c + "|" + a;
        }
        QString reported;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto sheet = RPInfoPickerViewController::make(QRectF(0, 0, 375, 667), smallAreas());
        const auto delegate = std::make_shared<Delegate>();
        sheet->delegate = delegate;
        root->view()->addSubview(sheet);
        // Later columns are turned only when their target row is not 0, since turning an earlier
        // column already resets them to 0.
        sheet->picker->settleOnRow(c.province, 0);
        if (c.city) sheet->picker->settleOnRow(c.city, 1);
        if (c.district) sheet->picker->settleOnRow(c.district, 2);
        // confirm sends the sheet's current choice to the delegate.
        sheet->confirm();
        EXPECT_EQ(delegate->reported, QString::fromUtf8(c.reported));
        sheet->removeFromSuperview();
    }
}

// The area pickers show whole at the bottom of the window on each device: the form's area field's
// wheel with its "取消" / "确定" bar (it showed three rows of 100 points and no bar), and the area sheet.
TEST_F(AddressScreensTest, TheAreaPickersShowWholeOnEachDevice)
{
    // The navigation is rebuilt after each useDevice so every screen lays out at that size.
    for (const QSizeF device : {QSizeF(320, 480), QSizeF(375, 667), QSizeF(414, 736)}) {
        SCOPED_TRACE(::testing::PrintToString(device));
        useDevice(device.width(), device.height());
        navigation = showInNavigation<RPBaseNavigationController>(root);

        const auto form = openForm();
        platform::TextField &area = field(*form, 2);
        ASSERT_TRUE(tap(&area));
        // Waits out the keyboard animation so the picker and its bar reach their final frames
        // before they are measured.
        advance(platform::Keyboard::kAnimationDuration);
        const auto bar = area.inputAccessoryView();
        ASSERT_TRUE(bar) << "the area field's picker has no bar";
        EXPECT_TRUE(pickerShowsWhole(window(), *bar, *areaRow(*form).pickView));
        area.resignFirstResponder();

        const auto sheet = RPInfoPickerViewController::make(window().bounds(), smallAreas());
        root->view()->addSubview(sheet);
        // Pops the form so the sheet is checked over the root alone.
        navigation->popToRootViewController(false);
        sheet->slideIn();
        advance(PickerSheet::kSlideDuration);
        // The cancel button's superview is the sheet's bar, which is measured together with the
        // picker.
        EXPECT_TRUE(pickerShowsWhole(window(), *sheet->canleBtn->superview(), *sheet->picker));
        sheet->removeFromSuperview();
    }
}

// "确定" takes the area the wheel shows, also when it was never turned; "取消" takes back what was
// chosen since the picker opened. Both close the picker.
TEST_F(AddressScreensTest, TheAreaBarConfirmsTheWheelOrTakesTheChoiceBack)
{
    const auto form = openForm();
    RPAdressAddAddressTableViewCell &row = areaRow(*form);
    // Taken from the row's own list, so the expectations follow whatever areas it loaded.
    const AreaList::Province &first = row.provinces.at(0);
    const AreaList::Province &second = row.provinces.at(1);
    // The text an untouched wheel confirms to. areas.value(0) gives an empty string when the first
    // city has no districts.
    const QString firstArea =
        QStringLiteral("%1 %2 %3")
            .arg(first.name, first.cities.at(0).name, first.cities.at(0).areas.value(0));
    // Looks for the titled button among the accessory bar's direct subviews. It returns an empty
    // pointer when the bar or the button is missing.
    const auto barButton = [&row](const char *title) {
        const auto bar = row.textField->inputAccessoryView();
        for (const auto &view : bar ? bar->subviews() : std::vector<std::shared_ptr<platform::View>>())
            if (auto button = std::dynamic_pointer_cast<platform::Button>(view);
                button && button->currentTitle() == QString::fromUtf8(title))
                return button;
        return std::shared_ptr<platform::Button>();
    };

    ASSERT_TRUE(tap(row.textField.get()));
    advance(platform::Keyboard::kAnimationDuration);
    ASSERT_TRUE(barButton("确定"));
    // Confirming without turning the wheel still writes province 0, city 0 and their district.
    ASSERT_TRUE(tap(barButton("确定").get()));
    EXPECT_FALSE(row.textField->isFirstResponder());
    EXPECT_EQ(row.textField->text(), firstArea);
    EXPECT_EQ(form->params[QStringLiteral("province")], Value(first.name));
    EXPECT_EQ(form->params[QStringLiteral("city")], Value(first.cities.at(0).name));

    ASSERT_TRUE(tap(row.textField.get()));
    advance(platform::Keyboard::kAnimationDuration);
    // Turning to province 1 writes its name to params at once, before any bar button.
    row.pickView->settleOnRow(1, 0);
    EXPECT_EQ(form->params[QStringLiteral("province")], Value(second.name)) << "each choice is written";
    // Cancel brings back the text, params, wheel row and state from when the picker opened.
    ASSERT_TRUE(tap(barButton("取消").get()));
    EXPECT_FALSE(row.textField->isFirstResponder());
    EXPECT_EQ(row.textField->text(), firstArea);
    EXPECT_EQ(form->params[QStringLiteral("province")], Value(first.name));
    EXPECT_EQ(form->params[QStringLiteral("city")], Value(first.cities.at(0).name));
    EXPECT_EQ(row.pickView->selectedRow(0), 0) << "the wheel is back where it stood";
    EXPECT_EQ(row.state, first.name);
}

}  // namespace
