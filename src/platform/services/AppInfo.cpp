/*
 * Holds one AppInfo for the whole process, made from build() at first use, which setCurrent()
 * overwrites for every later current().
 */
#include "platform/services/AppInfo.h"

namespace platform {
namespace {

AppInfo &running()
{
    static AppInfo info = AppInfo::build();
    return info;
}

}  // namespace

AppInfo AppInfo::build() { return {QStringLiteral("2.3.0"), QStringLiteral("230")}; }

const AppInfo &AppInfo::current() { return running(); }

void AppInfo::setCurrent(const AppInfo &info) { running() = info; }

}  // namespace platform
