#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "server/FairMutex.h"
#include "server/FairQueue.h"

// Work too slow to do while a call holds the store's state: a password hash takes a third of a second,
// and the state serves one call at a time. A call that needs such work stops where it asks for it;
// the store rolls the call back, lets go of the state, has the work done on a pool of workers of its
// own, beside the calls that keep being served, and runs the call again from the start, which now
// finds the result.
//
// So a call may run more than once: whatever it changes before it asks must be in the state database,
// which the rollback undoes, never in memory or outside the store; what a later run relies on from an
// earlier one is a result or a check passed (notePassed), kept for the call alone.
class SlowWork {
public:
    struct Task {
        QString key;  // names everything the result depends on
        std::function<QVariant()> compute;
    };

    using Caller = FairQueue::Caller;

    // What the pictures' lane lets wait (or be decoded): for one caller, a whole after-sale claim's
    // photos; for one address, a few callers' worth; in all, what the lane's two workers get through in
    // a few seconds of the largest pictures. As the lane fills, a caller or an address holds no more
    // than the others leave free beside it (FairQueue), so that a few callers never take it all.
    static constexpr size_t kPicturesPerCaller = 8;
    static constexpr size_t kPicturesPerAddress = 16;
    static constexpr size_t kPicturesInAll = 32;

    // The result of `compute` for `key` (which names everything the result depends on). Inside a call
    // run by perform(): the result from an earlier run of the call, or the call stops here to have it
    // computed, on one worker per core; `compute` outlives the call's frames then, so it must hold
    // copies of what it reads. Outside such a call (the store's start, a test): computed at once.
    static QVariant result(const QString &key, const std::function<QVariant()> &compute);
    // The same for several tasks, in their order: the call stops once for all those it does not have
    // yet, and they are computed side by side on the cores.
    static QVariantList results(const std::vector<Task> &tasks);
    // The same for pictures to decode for `caller`, in their order: the call stops once for all those
    // it does not have yet, and they are computed on the pictures' lane, which takes much memory per
    // picture and so has two workers of its own, shared in turn between callers. None, at once, when
    // the caller, its address or the lane as a whole already holds as many pictures as it may.
    static std::optional<QVariantList> pictures(const Caller &caller, const std::vector<Task> &tasks);

    // For a change too big to make while others wait for the state behind it (a device's cart changed
    // by hundreds of lines at once): inside a call run by perform(), the call stops here the first time,
    // lets go of the state and waits for its turn among such changes, which are made one at a time, in
    // turn between callers; it runs again holding its turn until it finishes, so that a crowd of them
    // waits outside the state rather than in front of every other call. Outside such a call: nothing.
    static void inTurn(const Caller &caller);

    // A check that a call passed in one run stays passed in its later runs: calls served while it
    // waited for slow work may have changed what the check reads (wrong tries of a code, say), but it
    // came before them. `check` names the check and what it was passed with. Outside such a call
    // nothing is kept.
    static void notePassed(const QString &check);
    static bool passedBefore(const QString &check);
    // Runs `release` once the call ends, after its last run, however it ended and while it still holds
    // the state: what the call holds for itself across its stops (a place it reserved before slow work)
    // is given back then. Outside such a call `release` runs at once.
    static void whenFinished(std::function<void()> release);

    // Runs `call` while holding `state`, again after each stop for slow work, until it finishes; it
    // waits for the state in turn with other callers' calls, as `caller` (the address it comes from).
    template <class Result>
    static Result perform(FairMutex &state, const QString &caller, const std::function<Result()> &call)
    {
        SlowWork work;
        for (;;) {
            {
                state.lock(caller);
                const std::lock_guard<FairMutex> held(state, std::adopt_lock);
                const Running running(work);
                try {
                    Result result = call();
                    work.finish();
                    return result;
                } catch (const Needed &) {
                    // The call's transaction has been rolled back on the way out.
                } catch (...) {
                    work.finish();
                    throw;
                }
            }
            work.computePending();
        }
    }
    // The same for work that comes from no caller (the store's own, a test's).
    template <class Result>
    static Result perform(FairMutex &state, const std::function<Result()> &call)
    {
        return perform<Result>(state, QString(), call);
    }

    // Thrown through the call to stop it. Deliberately no std::exception, so that no handler's own
    // catch of failures takes it for one.
    struct Needed {};

    // Where the work runs: result() on one worker per core, pictures() on a few workers of their own,
    // so that a flood of pictures holds a bounded amount of memory and never keeps other calls' work (a
    // login's hash) waiting behind it; inTurn() on one worker that holds each turn until its call ends.
    enum class Lane { Cores, Pictures, Turns };

private:
    SlowWork() = default;

    static std::optional<QVariantList> resultsOn(Lane lane, const Caller &caller,
                                                 const std::vector<Task> &tasks);

    // Makes `work` the one result() consults on this thread while it lives.
    class Running {
    public:
        explicit Running(SlowWork &work);
        ~Running();

    private:
        SlowWork *m_outer;
    };

    void computePending();
    // Waits, without the state, until the turns' lane takes the pending turn; the turn is the call's
    // until it finishes.
    void takeTurn();
    void finish();

    QHash<QString, QVariant> m_results;
    std::vector<Task> m_pending;  // admitted on their lane for their caller
    Lane m_pendingLane = Lane::Cores;
    Caller m_pendingCaller;
    bool m_turnPending = false;  // on the turns' lane, for m_pendingCaller
    bool m_hasTurn = false;
    QSet<QString> m_passed;
    std::vector<std::function<void()>> m_releases;
    // After this many stops a call computes in place: a call whose inputs change between its runs (a
    // password changed meanwhile) still finishes.
    int m_stopsLeft = 4;
};
