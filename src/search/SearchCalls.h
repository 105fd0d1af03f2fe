#pragma once

#include <QString>
#include <QtGlobal>

#include "net/RPRequest.h"

// The search screens' calls to the store: each owns its path, host and body; `done` gets the reply or
// the refusal.
class SearchCalls {
public:
    using Done = RPRequest::CallBack;

    SearchCalls() = delete;

    // The hot search words.
    static void hotWords(Done done);
    // Page `page` (from 1) of the products found for `keyword`, 20 a page, on the search host.
    static void searchProducts(const QString &keyword, qint64 page, Done done);
    // The first-level catalogs.
    static void catalogs(Done done);
    // The children of the first-level catalog `pid`.
    static void catalogChildren(const QString &pid, Done done);
};
