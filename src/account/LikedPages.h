#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <utility>

#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "ui/shared/paging/PagedRecords.h"
#include "ui/shared/paging/RecordPager.h"

#include "account/AccountCalls.h"

// The paging of the favourites' two lists (liked products, liked reports): page 1 on each appearance
// and each pull, which replaces the records; the next page from the load-more footer, appended; an
// empty page ends the list until it is loaded again. One request at a time, and an answer to a
// request made before the latest reload is dropped (PagedRecords), so a late page never lands in the
// list that replaced its own. A shopper who is not logged in asks as a guest.
template <class Record>
class LikedPages {
public:
    using Build = std::function<std::shared_ptr<Record>(const platform::Value &item)>;
    // The answer to one request: its outcome (Dropped for a failure too) and the envelope.
    using Answered = std::function<void(RecordPager::Outcome outcome, const ResponseEnvelope &envelope)>;

    LikedPages(AccountCalls::LikedList kind, Build build) : m_kind(kind), m_build(std::move(build)) {}

    PagedRecords<Record> list;
    qint64 numer = RecordPager::kPageSize;

    // Sends `request`; `answered` runs while `owner` lives (the list view that owns this).
    void load(const RecordPager::Request &request, const std::weak_ptr<const void> &owner, Answered answered)
    {
        AccountCalls::fetchLiked(m_kind, request.page, numer,
                                 [this, owner, request, answered](const ResponseEnvelope &envelope) {
                                     if (owner.expired()) return;
                                     answered(take(request, envelope), envelope);
                                 });
    }

private:
    RecordPager::Outcome take(const RecordPager::Request &request, const ResponseEnvelope &envelope)
    {
        if (!envelope.isSuccess()) {
            list.pager.pageFailed(request);
            return RecordPager::Outcome::Dropped;
        }
        typename PagedRecords<Record>::Records page;
        for (const platform::Value &item : envelope.result().array()) page.push_back(m_build(item));
        return list.pageArrived(request, std::move(page));
    }

    AccountCalls::LikedList m_kind;
    Build m_build;
};
