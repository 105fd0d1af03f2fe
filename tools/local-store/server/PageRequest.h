#pragma once

#include <QtGlobal>

#include <optional>

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

// The window a paged list call asks for: `currentPage` from 1 and `number` items a page (20 when not
// sent), both checked, so a route can pass them straight to LIMIT and OFFSET.
struct PageRequest {
    static constexpr qint64 kDefaultSize = 20;
    static constexpr qint64 kMaxSize = 100;
    // Pages beyond this are empty, which keeps the offset far from overflowing.
    static constexpr qint64 kMaxPage = 100000;

    qint64 offset = 0;
    qint64 size = kDefaultSize;

    // Null with *refusal set when a page or size is missing or out of range.
    static std::optional<PageRequest> read(const StoreRequest &request, StoreReply *refusal);
};
