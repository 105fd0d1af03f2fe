/*
 * Builds the bodies of the after-sale requests and posts them through RPRequest to the main API.
 * The case calls start from caseParameters and add their own keys. apply and requestRefund build
 * form fields and upload the photos under "files" to the same /payback/apply address, differing
 * only in the fields they set. textProblem is a local check the forms run before sending anything.
 */
#include "aftersale/AfterSaleCalls.h"

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/BodyFields.h"
#include "ui/shared/Session.h"

using platform::Value;

namespace {

Value caseParameters()
{
    return Value::Object{{QStringLiteral("userId"), Session::userId()},
                         {QStringLiteral("tokenContent"), MyTool::UDID()},
                         {QStringLiteral("token"), Session::token()}};
}

// The path is resolved against the main API's address before posting.
void post(const QString &path, const Value &parameters, AfterSaleCalls::Done done)
{
    RPRequest::requestPostWithPath(serviceaddress::mainApi(path), parameters, std::move(done));
}

void upload(const Value &fields, const QList<QByteArray> &photos, AfterSaleCalls::Done done)
{
    RPRequest::upLoadImgPostWithPath(serviceaddress::mainApi(QStringLiteral("/payback/apply")), fields,
                                     photos, QStringLiteral("files"), std::move(done));
}

}  // namespace

QString AfterSaleCalls::textProblem(const QString &text, const QString &emptyMessage)
{
    if (text.isEmpty()) return emptyMessage;
    // size() counts UTF-16 code units. 200 units pass and 201 fail, and a character outside the
    // Basic Multilingual Plane counts as two.
    if (text.size() > kMaxTextLength) return QStringLiteral("字符要小于200");
    return {};
}

void AfterSaleCalls::casePage(qint64 page, qint64 number, Done done)
{
    Value parameters = caseParameters();
    // The page number goes as text while `number` stays a number, as the store takes them.
    parameters.insert(QStringLiteral("currentPage"), QString::number(page));
    parameters.insert(QStringLiteral("number"), number);
    post(QStringLiteral("/payback/list"), parameters, std::move(done));
}

void AfterSaleCalls::reasons(int applyStatus, const Value &applyType, Done done)
{
    Value parameters = caseParameters();
    parameters.insert(QStringLiteral("applyStatus"), applyStatus);
    parameters.insert(QStringLiteral("applyType"), applyType);
    post(QStringLiteral("/payback/reasonList"), parameters, std::move(done));
}

void AfterSaleCalls::caseSteps(const Value &caseId, Done done)
{
    Value parameters = caseParameters();
    parameters.insert(QStringLiteral("id"), caseId);
    post(QStringLiteral("/payback/stepList"), parameters, std::move(done));
}

void AfterSaleCalls::caseDetail(const Value &caseId, Done done)
{
    Value parameters = caseParameters();
    parameters.insert(QStringLiteral("id"), caseId);
    post(QStringLiteral("/payback/detail"), parameters, std::move(done));
}

void AfterSaleCalls::cancelCase(const Value &caseId, const Value &orderId, Done done)
{
    Value parameters = caseParameters();
    parameters.insert(QStringLiteral("id"), caseId);
    parameters.insert(QStringLiteral("orderId"), orderId);
    post(QStringLiteral("/payback/cancel"), parameters, std::move(done));
}

void AfterSaleCalls::sendMessage(const Value &caseId, const QString &text, Done done)
{
    Value parameters = caseParameters();
    // The case's id goes under `payUserId` here, not under `id` as in the other case calls.
    parameters.insert(QStringLiteral("payUserId"), caseId);
    parameters.insert(QStringLiteral("userStepContent"), text);
    post(QStringLiteral("/payback/sendMsg"), parameters, std::move(done));
}

void AfterSaleCalls::apply(const Application &application, const QList<QByteArray> &photos, Done done)
{
    // Unlike the case calls, apply sends no `tokenContent`. applyType is turned into text, while
    // applyStatus goes as a number.
    const Value fields = Value::Object{{QStringLiteral("userId"), Session::userId()},
                                       {QStringLiteral("token"), Session::token()},
                                       {QStringLiteral("orderId"), application.orderId},
                                       {QStringLiteral("productId"), application.productId},
                                       {QStringLiteral("skuHash"), application.skuHash},
                                       {QStringLiteral("count"), application.count},
                                       {QStringLiteral("allPrice"), application.allPrice.yuan()},
                                       {QStringLiteral("reason"), application.reason},
                                       {QStringLiteral("mobilephone"), application.mobilephone},
                                       {QStringLiteral("applyStatus"), application.applyStatus},
                                       {QStringLiteral("applyType"), QString::number(application.applyType)},
                                       {QStringLiteral("description"), application.description}};
    upload(fields, photos, std::move(done));
}

void AfterSaleCalls::requestRefund(const RefundRequest &request, const QList<QByteArray> &photos, Done done)
{
    Value fields = Value::Object{};
    bodyfields::insertPresent(fields, "token", Session::token());
    bodyfields::insertPresent(fields, "userId", Session::userId());
    bodyfields::insertPresent(fields, "orderId", request.orderId);
    bodyfields::insertPresent(fields, "productId", request.productId);
    bodyfields::insertPresent(fields, "skuHash", request.skuHash);
    bodyfields::insertPresent(fields, "count", request.count);
    bodyfields::insertPresent(fields, "reason", request.reason);
    bodyfields::insertPresent(fields, "mobilephone", request.mobilephone);
    fields.insert(QStringLiteral("allPrice"), request.allPrice.yuan());
    // With no photo change the key is left out, not sent as "0".
    if (request.photosChanged) fields.insert(QStringLiteral("picUpdateFlag"), QStringLiteral("1"));
    // Both values are fixed and sent as text, whereas apply sends applyStatus as a number.
    fields.insert(QStringLiteral("applyStatus"), QStringLiteral("0"));
    fields.insert(QStringLiteral("applyType"), QStringLiteral("1"));
    // The reason goes in a second time as the description.
    fields.insert(QStringLiteral("description"), request.reason);
    upload(fields, photos, std::move(done));
}
