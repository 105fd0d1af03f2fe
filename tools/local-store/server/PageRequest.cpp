#include "server/PageRequest.h"

std::optional<PageRequest> PageRequest::read(const StoreRequest &request, StoreReply *refusal)
{
    const std::optional<qint64> page = request.integerParameter(QStringLiteral("currentPage"));
    if (!page || *page < 1) {
        *refusal = StoreReply::refusal(1, QStringLiteral("页码无效"));
        return std::nullopt;
    }
    const std::optional<qint64> size = request.integerParameter(QStringLiteral("number"), kDefaultSize);
    if (!size || *size < 1 || *size > kMaxSize) {
        *refusal = StoreReply::refusal(1, QStringLiteral("每页数量应在 1 到 %1 之间").arg(kMaxSize));
        return std::nullopt;
    }
    // Page 3 of 20 gives offset 40; page 200000 of 100 is clamped to page 100000, giving offset
    // 9999900.
    return PageRequest{(std::min(*page, kMaxPage) - 1) * *size, *size};
}
