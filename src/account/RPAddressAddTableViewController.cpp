/*
 * Controls the new-address form. The constructor seeds `params` with empty fields and `isDefault`
 * "1", and `keys` with each field's label. viewDidLoad builds the table from four row cells, each
 * attached to this controller so it can write into `params`. "完成" ends editing, checks `params`
 * with missingField, and sends newAddress through AccountCalls::addAddress behind a progress
 * overlay. addArrived then shows an alert with the result and pops the form after a success.
 */
#include "account/RPAddressAddTableViewController.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/ConfirmAlert.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/AddressAddTableScene.h"

#include "account/AccountCalls.h"
#include "account/RPAdressAddAddressTableViewCell.h"
#include "account/RPAdressAddAdressDetailableViewCell.h"
#include "account/RPAdressAddBaseTableViewCell.h"
#include "account/RPAdressAddNameTableViewCell.h"
#include "account/RPAdressAddTelTableViewCell.h"

using platform::Value;

void RPAddressAddTableViewController::registerScene()
{
    SceneOpener::registerScreen<AddressAddTableScene, RPAddressAddTableViewController>();
}

RPAddressAddTableViewController::RPAddressAddTableViewController()
{
    // Every field starts as empty text, so each check in missingField finds a value to read.
    params = Value::Object{
        {QStringLiteral("userName"), QString()},  {QStringLiteral("mobilephone"), QString()},
        {QStringLiteral("telephone"), QString()}, {QStringLiteral("province"), QString()},
        {QStringLiteral("city"), QString()},      {QStringLiteral("district"), QString()},
        {QStringLiteral("addresss"), QString()},  {QStringLiteral("isDefault"), QStringLiteral("1")},
    };
    keys = Value::Object{
        {QStringLiteral("userName"), QStringLiteral("姓名")},
        {QStringLiteral("mobilephone"), QStringLiteral("固定电话")},
        {QStringLiteral("telephone"), QStringLiteral("手机号")},
        {QStringLiteral("province"), QStringLiteral("省")},
        {QStringLiteral("city"), QStringLiteral("市")},
        {QStringLiteral("district"), QStringLiteral("区")},
        {QStringLiteral("addresss"), QStringLiteral("详细地址")},
    };
}

void RPAddressAddTableViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("新建地址"));
    setUpRightTitle(QStringLiteral("完成"));
    const double w = platform::screen::width();
    tableView = platform::makeView<platform::TableView>(
        QRectF(0, kNavHeight, w, platform::screen::height() - kNavHeight));
    tableView->setBackgroundColor(Qt::white);
    tableView->setTableFooterView(platform::View::make());
    tableView->setShowsVerticalScrollIndicator(false);
    const auto self = sharedAs<RPAddressAddTableViewController>();
    m_rows = {std::make_shared<RPAdressAddNameTableViewCell>(),
              std::make_shared<RPAdressAddTelTableViewCell>(),
              std::make_shared<RPAdressAddAddressTableViewCell>(),
              std::make_shared<RPAdressAddAdressDetailableViewCell>()};
    // Each row is given the form before the table asks for any cell.
    for (const auto &row : m_rows) row->attach(self);
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    view()->addSubview(tableView);
    platform::AnalyticsReporter::shared().event(QStringLiteral("Add_address"));
}

std::shared_ptr<platform::TableViewCell> RPAddressAddTableViewController::cellForRow(
    platform::TableView &, const platform::IndexPath &indexPath)
{
    // The row index picks straight from the four prepared cells.
    return m_rows[size_t(indexPath.row)];
}

QString RPAddressAddTableViewController::missingField() const
{
    const auto empty = [this](const char *key) { return params[QLatin1String(key)].text().isEmpty(); };
    const auto fillIn = [this](const char *key) {
        return QStringLiteral("请填写%1").arg(keys[QLatin1String(key)].text());
    };
    // The checks run in order and only the first failure is shown: with both name and number
    // empty, only the name message appears.
    if (empty("userName")) return fillIn("userName");
    if (empty("telephone")) return fillIn("telephone");
    // The length is counted in characters, so any 11-character text passes this check.
    if (params[QStringLiteral("telephone")].text().size() != 11)
        return QStringLiteral("请填写正确的11位手机号");
    // A parcel needs the province and city the area row picks (a city may have no district).
    if (empty("province") || empty("city")) return QStringLiteral("请选择省市区");
    // The district is not checked.
    if (empty("addresss")) return fillIn("addresss");
    return QString();
}

void RPAddressAddTableViewController::rightBarItemPress(platform::Button *)
{
    // The row still being typed in ends its editing and keeps its text.
    platform::NotificationCenter::defaultCenter().post(
        QString::fromLatin1(platform::Keyboard::kDidHideNotification));
    // An empty message means every field passed, so the form may be sent.
    if (const QString missing = missingField(); !missing.isEmpty()) {
        showConfirmAlert(QStringLiteral("提示"), missing);
        return;
    }
    // The overlay may be null; the reply checks for it before hiding it.
    const auto overlay = showProgress();
    // The captured shared pointer keeps the controller alive until the reply, so addArrived runs
    // even after the form has left the screen.
    AccountCalls::addAddress(newAddress(), [self = sharedAs<RPAddressAddTableViewController>(),
                                            overlay](const ResponseEnvelope &envelope) {
        if (overlay) overlay->hide(true);
        self->addArrived(envelope);
    });
}

AccountCalls::NewAddress RPAddressAddTableViewController::newAddress() const
{
    const auto field = [this](const char *key) { return params[QLatin1String(key)].text(); };
    // The initialisation is positional, so this order must follow the members of NewAddress, with
    // `isDefault` last.
    return {field("userName"), field("mobilephone"), field("telephone"), field("province"),
            field("city"),     field("district"),    field("addresss"),  field("isDefault")};
}

void RPAddressAddTableViewController::addArrived(const ResponseEnvelope &envelope)
{
    // A failure keeps the form and its fields for another try.
    if (!envelope.isSuccess()) {
        showConfirmAlert(QStringLiteral("提示"), QStringLiteral("添加失败请稍候再试"));
        return;
    }
    // The pop waits for the alert's button; the weak lock skips a form that is already gone, and a
    // form outside a navigation controller stays.
    showConfirmAlert(QStringLiteral("提示"), QStringLiteral("地址添加成功"), [weak = weak_from_this()] {
        const auto form = weak.lock();
        if (form && form->navigationController()) form->navigationController()->popViewController(true);
    });
}
