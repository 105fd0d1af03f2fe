#pragma once

#include <QtGlobal>

#include <optional>

// The paging of a list whose server hands out records (products, orders, messages, likes ...) 20 at a
// time, from page 1: the next page is asked for when the record five before the end of the list is
// about to show or a load-more footer asks, an empty page ends the list until it is loaded again (unless
// the list has another rule for empty pages), and a reload (first load, pull-down) starts again at
// page 1.
//
// Only one request is under way at a time, and every request carries the generation of the list it
// was asked for: an answer to a request made before the latest reload belongs to a list that is no
// longer shown and is dropped, so it can neither append old pages to the new list nor move its page
// count.
class RecordPager {
public:
    static constexpr qint64 kPageSize = 20;
    // How many items before the end of the list the next page is asked for.
    static constexpr qint64 kLookAhead = 5;

    // One request for a page: what the list sends (`page`) and what it hands back with the answer.
    struct Request {
        quint64 generation = 0;
        qint64 page = 1;
    };

    // What the list does with the records of an answer.
    enum class Outcome {
        Dropped,  // the answer belongs to an older list: ignore it
        Replace,  // page 1: the records become the list
        Append,   // a later page: the records go at the end of the list
        End,      // an empty page: the list stays as it is and, by its rule, may have no more pages
    };

    // What an empty page does to the list; each list keeps the rule its screen follows.
    enum class EmptyPage {
        Ends,              // the list has no more pages until it is loaded again (the default)
        EndsAfterResults,  // as Ends, but an empty first page leaves the list open: a list that shows
                           // a prompt while nothing is found ends only with an empty page after items
        AsksAgain,         // the list never ends: the same page is asked for next time, since records
                           // may have come since
    };
    void setEmptyPageRule(EmptyPage rule) { m_emptyPage = rule; }

    // Starts the list again: page 1 is asked for now, an earlier request still under way is forgotten
    // (its answer will be dropped), and an ended list may page again.
    Request reload();
    // The request for the next page when the list is about to show record `row` of its `count` and
    // that record is the one five before the end; none otherwise, while a request is under way or once
    // the list has ended.
    std::optional<Request> nextPageForRow(qint64 row, qint64 count);
    // The request for the next page whatever is shown (a load-more footer); none while a request is
    // under way or once the list has ended.
    std::optional<Request> nextPage();

    // The answer to `request` carried `itemCount` records. An empty page leaves the page to ask for next
    // as it was.
    Outcome pageArrived(const Request &request, qint64 itemCount);
    // The answer to a reload() arrived with the first page inside a larger answer (a whole feed):
    // whatever it holds becomes the list and the next request asks for page 2. An empty first page does
    // not end the list; only an empty next page does. Dropped or Replace.
    Outcome reloadArrived(const Request &request);
    // The request failed; the page is asked for again next time. False when the request belonged to
    // an older list, whose failure is nobody's concern any more.
    bool pageFailed(const Request &request);
    // Whether `request` belongs to the list as it is now: made since the latest reload.
    bool isCurrent(const Request &request) const;

    // The page the next request asks for.
    qint64 index() const { return m_index; }
    bool isFinished() const { return m_finished; }
    bool isLoading() const { return m_loading; }

private:
    // Whether an empty answer for `page` ends the list.
    bool endsOnEmpty(qint64 page) const;

    qint64 m_index = 1;
    bool m_finished = false;
    bool m_loading = false;
    EmptyPage m_emptyPage = EmptyPage::Ends;
    quint64 m_generation = 0;
};
