#pragma once

#include <QString>
#include <QtGlobal>

#include "net/RPRequest.h"

// The one call for a catalog's products (/catalog/product), which the home feed's tag pages and the
// search's catalog lists make, each in the form its screen has always sent. `done` gets a page of
// products under `result`, or the refusal.
class CatalogCalls {
public:
    using Done = RPRequest::CallBack;

    CatalogCalls() = delete;

    // Page `page` (from 1) of the products of the tag or catalog `tagId`, 20 a page: the session as
    // text, the page as a number and its size as text.
    static void tagProducts(const QString &tagId, qint64 page, Done done);
    // Page `page` (from 1) of the products of the second-level catalog `pid`, 20 a page: the page and
    // its size as text, the session as stored (left out when nothing is stored).
    static void catalogProducts(const QString &pid, qint64 page, Done done);
};
