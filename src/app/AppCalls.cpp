/*
 * Builds the three launch-time requests and hands each reply to the caller's callback unchanged.
 * The start-home request posts a fixed first page with the stored user and device token.
 */
#include "app/AppCalls.h"

#include "platform/services/DeviceIdentifier.h"

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/Session.h"

using platform::Value;

void AppCalls::fetchStartHome(Done done)
{
    const Value body = Value::Object{
        {QStringLiteral("currentPage"), 1},
        {QStringLiteral("number"), 20},
        {QStringLiteral("userId"), Session::storedUserId()},
        {QStringLiteral("tokenContent"), MyTool::UDID()},
    };
    RPRequest::requestPostWithPath(serviceaddress::mainApi(QStringLiteral("/home")), body, std::move(done));
}

void AppCalls::fetchVersionVerdict(Done done)
{
    // An empty Value is passed, so the version check carries no parameters.
    RPRequest::requestGetWithPath(serviceaddress::mainApi(QStringLiteral("/ios/version")), Value(),
                                  std::move(done));
}

void AppCalls::reportInstall(Done done)
{
    Value parameters;
    // Both parameters are read from the device at call time, so each report carries the
    // identifiers current then.
    parameters.insert(QStringLiteral("idfa"), platform::DeviceIdentifier::standard().advertisingIdentifier());
    parameters.insert(QStringLiteral("tokenContent"), MyTool::UDID());
    RPRequest::requestGetWithPath(serviceaddress::promotionApi(QStringLiteral("/ad2")), parameters,
                                  std::move(done));
}
